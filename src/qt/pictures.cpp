/*
 * Loads the built-in pictures and the program icon from Qt resources; a picture Qt cannot decode
 * becomes a run-time error.
 */
#include "qt/built_in_pictures.h"
#include "qt/program_icon.h"

#include <QImage>

#include "platform/run_time_error.h"
#include "qt/surface_image.h"

namespace mirenza {

namespace {

const char* resourcePath(Picture picture) {
    switch (picture) {
        case Picture::SaucerSheet:
            return ":/pictures/saucer-sheet.png";
        case Picture::LargeSaucerSheet:
            return ":/pictures/saucer-sheet-large.png";
    }
    // Reached only for a value outside the enum: the empty path loads no image, so load then
    // raises the error.
    return "";
}

}  // namespace

Surface BuiltInPictures::load(Picture picture) const {
    const QImage image(QString::fromLatin1(resourcePath(picture)));
    if (image.isNull()) {
        throw RunTimeError(RunTimeFault::PictureNotDecodable, resourcePath(picture));
    }
    return surfaceOf(image);
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/pictures/mirenza.ico"));
}

}  // namespace mirenza
