#include "qt/program_icon.h"

#include <QImage>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

const char* resourcePath(Picture picture) {
    switch (picture) {
        case Picture::SaucerSheet:
            return ":/pictures/saucer-sheet.png";
    }
    return "";
}

}  // namespace

Surface loadPicture(Picture picture) {
    const QImage image =
        QImage(QString::fromLatin1(resourcePath(picture))).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        throw RunTimeError("A picture built into the program cannot be decoded: " +
                           std::string(resourcePath(picture)));
    }
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t* target = surface.data() + static_cast<std::ptrdiff_t>(y) * image.width();
        for (int x = 0; x < image.width(); ++x) {
            target[x] = row[x] & 0x00FFFFFFu;
        }
    }
    return surface;
}

Surface BuiltInPictures::load(Picture picture) const {
    return loadPicture(picture);
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/pictures/mirenza.ico"));
}

}  // namespace mirenza
