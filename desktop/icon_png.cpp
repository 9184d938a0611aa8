// Writes the program icon's image of one size as a PNG for the desktop's icon theme:
//   mirenza-icon-png ICON SIZE OUT.png
// Each size of the theme is an image the icon file holds, drawn at that size: the true-colour
// one, where the file also holds a 16-colour image of the same size for old displays.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdint>
#include <cstdio>

namespace {

int byteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::uint8_t>(bytes.at(at));
}

// The index of the image of side `size` with the most bits per pixel, read from the file's
// directory, whose order Qt's reader keeps; -1 when there is none.
int imageIndexFor(const QByteArray& bytes, int size) {
    constexpr qsizetype kDirectoryBytes = 6;
    constexpr qsizetype kEntryBytes = 16;
    if (bytes.size() < kDirectoryBytes) {
        return -1;
    }
    const int count = byteAt(bytes, 4) | byteAt(bytes, 5) << 8;
    int best = -1;
    int bestBits = 0;
    for (int index = 0; index < count; ++index) {
        const qsizetype entry = kDirectoryBytes + index * kEntryBytes;
        if (entry + kEntryBytes > bytes.size()) {
            return -1;
        }
        // A side of 256 is stored as 0.
        const int side = byteAt(bytes, entry) == 0 ? 256 : byteAt(bytes, entry);
        const int bits = byteAt(bytes, entry + 6) | byteAt(bytes, entry + 7) << 8;
        if (side == size && bits > bestBits) {
            best = index;
            bestBits = bits;
        }
    }
    return best;
}

QImage imageOfSize(const QString& path, int size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const int index = imageIndexFor(file.read(6 + 16 * 256), size);
    file.close();
    QImageReader reader(path);
    if (index < 0 || !reader.jumpToImage(index)) {
        return {};
    }
    const QImage image = reader.read();
    return image.size() == QSize(size, size) ? image.convertToFormat(QImage::Format_ARGB32)
                                             : QImage();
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
    const QImage image = imageOfSize(QString::fromLocal8Bit(argv[1]), size);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s holds no %d x %d image\n", argv[0], argv[1], size, size);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
