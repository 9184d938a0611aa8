#pragma once

#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>

#include "platform/surface.h"
#include "qt/surface_image.h"

namespace mirenza::fixtures {

// A picture of the checkout's assets/ folder, as 0x00RRGGBB pixels.
inline Surface assetPicture(const std::string& name) {
    const QString path = QStringLiteral(MIRENZA_ASSETS_DIR "/") + QString::fromStdString(name);
    const QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return surfaceOf(image);
}

}  // namespace mirenza::fixtures
