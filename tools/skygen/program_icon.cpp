#include "skygen/program_icon.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace mirenza::skygen {

namespace {

constexpr int kSize = 32;

// Indices into the standard 16-colour palette; the icon uses only black, the two greys and white.
enum Colour : std::uint8_t {
    kBlack = 0,
    kSilver = 7,
    kGrey = 8,
    kWhite = 15,
};

// 0x00RRGGBB, so that each entry written little-endian comes out as B, G, R, 0, the order a DIB
// palette keeps.
constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Palette order is not brightness order (silver comes before grey), so overlaps compare by this.
int brightness(std::uint8_t colour) {
    switch (colour) {
        case kWhite:
            return 3;
        case kSilver:
            return 2;
        case kGrey:
            return 1;
        default:
            return 0;
    }
}

class IconCanvas {
public:
    IconCanvas() { pixels_.fill(kBlack); }

    // Where two shapes meet the brighter one shows, so a dim arm never cuts through a star.
    void plot(int x, int y, std::uint8_t colour) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
            return;
        }
        std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kSize + x)];
        if (brightness(colour) > brightness(pixel)) {
            pixel = colour;
        }
    }

    // A four-pointed sparkle whose arms narrow to a point: a pixel's distance from the centre
    // is measured as (sqrt|dx| + sqrt|dy|)^2, which grows fast off the axes, so the lit area is
    // a concave diamond. Within `white` of the centre it is white, then silver, then grey out to
    // `grey`. The thick heart of a big sparkle keeps it bright when the icon is shown at half
    // size, where one-pixel arms fade to grey.
    void sparkle(int x, int y, double white, double silver, double grey) {
        const int reach = static_cast<int>(grey);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const double root = std::sqrt(std::abs(dx)) + std::sqrt(std::abs(dy));
                const double distance = root * root;
                if (distance <= white) {
                    plot(x + dx, y + dy, kWhite);
                } else if (distance <= silver) {
                    plot(x + dx, y + dy, kSilver);
                } else if (distance <= grey) {
                    plot(x + dx, y + dy, kGrey);
                }
            }
        }
    }

    std::uint8_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kSize + x)]; }

private:
    std::array<std::uint8_t, kSize * kSize> pixels_{};
};

IconCanvas drawNight() {
    IconCanvas canvas;
    // The bright star the eye lands on first, a little above and left of the middle.
    canvas.sparkle(12, 12, 5.5, 7.5, 9.5);
    // A smaller companion low on the right balances it.
    canvas.sparkle(24, 23, 2.5, 3.5, 4.5);
    // Two small glints in the remaining corners.
    canvas.sparkle(25, 6, 1.5, 1.5, 2.5);
    canvas.sparkle(6, 25, 1.5, 1.5, 2.5);

    // Point stars, brightest to faintest, kept clear of the sparkles' arms.
    struct Point {
        int x;
        int y;
        std::uint8_t colour;
    };
    constexpr Point kPoints[] = {
        {3, 4, kWhite},   {19, 2, kWhite},  {29, 14, kWhite}, {16, 27, kWhite},
        {28, 30, kWhite}, {2, 16, kSilver}, {8, 30, kSilver}, {21, 17, kSilver},
        {30, 2, kSilver}, {8, 1, kGrey},    {27, 18, kGrey},  {9, 21, kGrey},
        {1, 10, kGrey},   {17, 7, kGrey},   {22, 29, kGrey},  {5, 20, kGrey},
    };
    for (const Point& point : kPoints) {
        canvas.plot(point.x, point.y, point.colour);
    }
    return canvas;
}

void appendU16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

void appendU32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

}  // namespace

QByteArray drawProgramIcon() {
    constexpr int kBitsPerPixel = 4;
    constexpr int kColours = 16;
    constexpr std::uint32_t kInfoHeaderBytes = 40;
    constexpr std::uint32_t kIconDirBytes = 6 + 16;
    // Rows of both bitmaps are padded to whole 32-bit words.
    constexpr int kXorRowBytes = (kSize * kBitsPerPixel + 31) / 32 * 4;
    constexpr int kAndRowBytes = (kSize + 31) / 32 * 4;
    constexpr std::uint32_t kImageBytes = (kXorRowBytes + kAndRowBytes) * kSize;
    constexpr std::uint32_t kResourceBytes = kInfoHeaderBytes + kColours * 4 + kImageBytes;

    const IconCanvas night = drawNight();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kIconDirBytes + kResourceBytes));

    // Icon directory with its single entry.
    appendU16(bytes, 0);  // reserved
    appendU16(bytes, 1);  // an icon, not a cursor
    appendU16(bytes, 1);  // one image
    bytes.append(static_cast<char>(kSize));
    bytes.append(static_cast<char>(kSize));
    bytes.append(static_cast<char>(kColours));
    bytes.append('\0');   // reserved
    appendU16(bytes, 1);  // planes
    appendU16(bytes, kBitsPerPixel);
    appendU32(bytes, kResourceBytes);
    appendU32(bytes, kIconDirBytes);

    // The image itself: a DIB whose height counts the colour bitmap and the mask together.
    appendU32(bytes, kInfoHeaderBytes);
    appendU32(bytes, kSize);
    appendU32(bytes, 2 * kSize);
    appendU16(bytes, 1);  // planes
    appendU16(bytes, kBitsPerPixel);
    appendU32(bytes, 0);  // uncompressed
    appendU32(bytes, kImageBytes);
    appendU32(bytes, 0);  // horizontal resolution
    appendU32(bytes, 0);  // vertical resolution
    appendU32(bytes, kColours);
    appendU32(bytes, 0);  // every colour matters
    for (const std::uint32_t rgb : kStandardPalette) {
        appendU32(bytes, rgb);  // little-endian 0x00RRGGBB is B, G, R, 0
    }

    // Both bitmaps run bottom-up; the left pixel of a pair sits in the high nibble.
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; x += 2) {
            bytes.append(static_cast<char>(night.at(x, y) << 4 | night.at(x + 1, y)));
        }
        bytes.append(QByteArray(kXorRowBytes - kSize / 2, '\0'));
    }
    // Nothing is transparent: the mask is all zero.
    bytes.append(QByteArray(kAndRowBytes * kSize, '\0'));
    return bytes;
}

}  // namespace mirenza::skygen
