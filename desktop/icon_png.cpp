// Writes the program icon as a square PNG for the desktop's icon theme:
//   mirenza-icon-png ICON SIZE OUT.png
// The icon is pixel art, so only the sizes the icon file holds and whole multiples of them are
// made, each source pixel repeated as a block: any other scaling would blur it.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

namespace {

// The largest square image in the file whose side divides `size`; null when there is none.
QImage sourceFor(const QString& path, int size) {
    QImageReader reader(path);
    QImage best;
    do {
        const QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        if (image.width() == image.height() && size % image.width() == 0 &&
            image.width() > best.width()) {
            best = image;
        }
    } while (reader.jumpToNextImage());
    return best.convertToFormat(QImage::Format_ARGB32);
}

QImage repeatPixels(const QImage& source, int size) {
    const int factor = size / source.width();
    QImage result(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            result.setPixel(x, y, source.pixel(x / factor, y / factor));
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON SIZE OUT.png\n", argv[0]);
        return 2;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[2]);
        return 2;
    }
    const QImage source = sourceFor(QString::fromLocal8Bit(argv[1]), size);
    if (source.isNull()) {
        std::fprintf(stderr, "%s: %s holds no square image whose side divides %d\n", argv[0],
                     argv[1], size);
        return 1;
    }
    if (!repeatPixels(source, size).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
