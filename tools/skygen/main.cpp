// Draws every picture of the program into one folder:
//   mirenza-skygen --catalogue <d3-celestial data folder> --out <folder>
// The same catalogue on the same machine gives the same bytes.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "skygen/area_reduction.h"
#include "skygen/catalogue.h"
#include "skygen/picture_layout.h"
#include "skygen/program_icon.h"
#include "skygen/saucer_sheet.h"
#include "skygen/sky_painter.h"

namespace {

using namespace mirenza::skygen;

void writeImage(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QString option(const QStringList& arguments, const QString& name) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size()) {
        throw std::runtime_error("usage: mirenza-skygen --catalogue <data folder> --out <folder>");
    }
    return arguments.at(at + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts, but no screen
    }
    QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = application.arguments();
        const QString catalogueFolder = option(arguments, "--catalogue");
        const QString out = option(arguments, "--out") + QLatin1Char('/');

        const SkyPictures skies =
            drawSkies(loadCatalogue(catalogueFolder), SkyProjection(kColumnZeroRa));
        writeImage(skies.starSky, out + "star-sky.png");
        writeImage(skies.constellationSky, out + "constellation-sky.png");
        writeImage(reduceByArea(skies.constellationSky.copy(kPreviewRegion), kPreviewSize.width(),
                                kPreviewSize.height()),
                   out + "preview.png");
        writeImage(drawSaucerSheet(), out + "saucer-sheet.png");
        writeBytes(drawProgramIcon(), out + "mirenza.ico");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirenza-skygen: %s\n", error.what());
        return 1;
    }
    return 0;
}
