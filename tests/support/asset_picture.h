#pragma once

#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace mirenza::testing {

// A picture of the checkout's assets/ folder, as 0x00RRGGBB pixels.
inline Surface assetPicture(const std::string& name) {
    const QString path = QStringLiteral(MIRENZA_ASSETS_DIR "/") + QString::fromStdString(name);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            surface.setPixel(x, y, row[x]);
        }
    }
    return surface;
}

}  // namespace mirenza::testing
