#include "skygen/icon_file.h"

#include <QBuffer>
#include <cstdint>
#include <stdexcept>

#include "skygen/little_endian.h"

namespace mirenza::skygen {

namespace {

constexpr int kLargestDib = 64;

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode a PNG icon image");
    }
    return bytes;
}

QByteArray trueColourDib(const QImage& image) {
    const int size = image.width();
    // Mask rows are padded to whole 32-bit words.
    const int maskRowBytes = (size + 31) / 32 * 4;
    const auto imageBytes = static_cast<std::uint32_t>(size * size * 4 + maskRowBytes * size);
    QByteArray bytes;
    appendU32(bytes, 40);  // info header size
    appendU32(bytes, static_cast<std::uint32_t>(size));
    appendU32(bytes, static_cast<std::uint32_t>(2 * size));
    appendU16(bytes, 1);  // planes
    appendU16(bytes, 32);
    appendU32(bytes, 0);  // uncompressed
    appendU32(bytes, imageBytes);
    appendU32(bytes, 0);  // horizontal resolution
    appendU32(bytes, 0);  // vertical resolution
    appendU32(bytes, 0);  // no palette
    appendU32(bytes, 0);  // every colour matters
    // Both bitmaps run bottom-up; little-endian 0xAARRGGBB is B, G, R, A.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            appendU32(bytes, image.pixel(x, y));
        }
    }
    // The mask marks the fully transparent pixels, for readers that ignore alpha.
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes.append(row);
    }
    return bytes;
}

}  // namespace

IconFileImage trueColourIconImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return {argb.width(), 0, 32, argb.width() > kLargestDib ? pngBytes(argb) : trueColourDib(argb)};
}

QByteArray iconFile(const std::vector<IconFileImage>& images) {
    constexpr std::uint32_t kDirectoryBytes = 6;
    constexpr std::uint32_t kEntryBytes = 16;
    QByteArray bytes;
    appendU16(bytes, 0);  // reserved
    appendU16(bytes, 1);  // an icon, not a cursor
    appendU16(bytes, static_cast<std::uint16_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(kDirectoryBytes + kEntryBytes * images.size());
    for (const IconFileImage& image : images) {
        // A side of 256 is written as 0, and so is a colour count without a palette.
        bytes.append(static_cast<char>(image.size & 0xFF));
        bytes.append(static_cast<char>(image.size & 0xFF));
        bytes.append(static_cast<char>(image.colours & 0xFF));
        bytes.append('\0');   // reserved
        appendU16(bytes, 1);  // planes
        appendU16(bytes, static_cast<std::uint16_t>(image.bitsPerPixel));
        appendU32(bytes, static_cast<std::uint32_t>(image.bytes.size()));
        appendU32(bytes, offset);
        offset += static_cast<std::uint32_t>(image.bytes.size());
    }
    for (const IconFileImage& image : images) {
        bytes.append(image.bytes);
    }
    return bytes;
}

}  // namespace mirenza::skygen
