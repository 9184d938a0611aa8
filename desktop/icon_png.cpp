// Writes the program icon's true-colour image of one size as a PNG for the desktop's icon theme:
//   mirenza-icon-png ICON SIZE OUT.png
// Each size of the theme is an image the icon file holds, drawn at that size. The image is read
// straight from the file: Qt's icon reader premultiplies alpha, which would change the colour of
// the half-transparent pixels on the rounded edge.
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>

namespace {

std::uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// The bytes of the file's 32-bit image of side `size`; empty when there is none.
QByteArray trueColourImageBytes(const QByteArray& file, int size) {
    constexpr qsizetype kDirectoryBytes = 6;
    constexpr qsizetype kEntryBytes = 16;
    if (file.size() < kDirectoryBytes) {
        return {};
    }
    const auto count = static_cast<qsizetype>(readLittleEndian(file, 4, 2));
    if (kDirectoryBytes + count * kEntryBytes > file.size()) {
        return {};
    }
    for (qsizetype entry = kDirectoryBytes; entry < kDirectoryBytes + count * kEntryBytes;
         entry += kEntryBytes) {
        // A side of 256 is stored as 0.
        const int side = static_cast<int>(readLittleEndian(file, entry, 1));
        if ((side == 0 ? 256 : side) == size && readLittleEndian(file, entry + 6, 2) == 32) {
            const qsizetype length = readLittleEndian(file, entry + 8, 4);
            const qsizetype offset = readLittleEndian(file, entry + 12, 4);
            return offset + length <= file.size() ? file.mid(offset, length) : QByteArray();
        }
    }
    return {};
}

// A 32-bit DIB of an icon: the colour bitmap, bottom-up, B, G, R, A, then the mask, which
// alpha makes redundant.
QImage decodeDib(const QByteArray& bytes, int size) {
    constexpr qsizetype kInfoHeaderBytes = 40;
    if (bytes.size() < kInfoHeaderBytes + qsizetype{size} * size * 4 ||
        readLittleEndian(bytes, 0, 4) != kInfoHeaderBytes ||
        readLittleEndian(bytes, 4, 4) != static_cast<std::uint32_t>(size) ||
        readLittleEndian(bytes, 14, 2) != 32 || readLittleEndian(bytes, 16, 4) != 0) {
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const qsizetype at = kInfoHeaderBytes + (qsizetype{size - 1 - y} * size + x) * 4;
            image.setPixel(x, y, readLittleEndian(bytes, at, 4));
        }
    }
    return image;
}

QImage trueColourImage(const QString& path, int size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = trueColourImageBytes(file.readAll(), size);
    QImage image =
        bytes.startsWith("\x89PNG") ? QImage::fromData(bytes, "PNG") : decodeDib(bytes, size);
    return image.size() == QSize(size, size) ? image : QImage();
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
    const QImage image = trueColourImage(QString::fromLocal8Bit(argv[1]), size);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s holds no true-colour %d x %d image\n", argv[0], argv[1], size,
                     size);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
