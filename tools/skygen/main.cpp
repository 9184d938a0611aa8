// Writes the star catalogue in the form the program carries, and draws every picture of the
// program from it, into one folder:
//   mirenza-skygen --catalogue <d3-celestial data folder> --out <folder>
// The same catalogue on the same machine gives the same bytes.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "qt/qt_text_renderer.h"
#include "qt/surface_image.h"
#include "sky/catalogue_codec.h"
#include "sky/preview_picture.h"
#include "sky/sky_painter.h"
#include "skygen/catalogue.h"
#include "skygen/program_icon.h"
#include "skygen/saucer_sheet.h"

namespace {

using namespace mirenza;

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

// The pictures are the Japanese sky at the height it was first drawn at.
void writeSkies(const SkyCatalogue& catalogue, const QString& out) {
    const QtTextRenderer text;
    const SkyPainter painter(catalogue, kDesignHeight, "ja", text);
    for (const bool constellations : {false, true}) {
        Surface sky(painter.turnWidth(), painter.height());
        painter.draw(sky, 0, constellations);
        writeImage(imageOf(sky), out + (constellations ? "constellation-sky.png" : "star-sky.png"));
    }
    writeImage(imageOf(drawPreviewPicture(catalogue, text, "ja", 200, 150)), out + "preview.png");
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

        const std::vector<std::uint8_t> compact =
            encodeCatalogue(skygen::loadCatalogue(catalogueFolder));
        writeBytes(QByteArray(reinterpret_cast<const char*>(compact.data()),
                              static_cast<qsizetype>(compact.size())),
                   out + "sky-catalogue.bin");
        // The pictures come from the compact form, as the program's own sky does.
        writeSkies(decodeCatalogue(compact), out);
        writeImage(skygen::drawSaucerSheet(), out + "saucer-sheet.png");
        writeImage(skygen::drawLargeSaucerSheet(), out + "saucer-sheet-large.png");
        writeBytes(skygen::drawProgramIcon(), out + "mirenza.ico");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirenza-skygen: %s\n", error.what());
        return 1;
    }
    return 0;
}
