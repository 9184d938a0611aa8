#include "skygen/program_icon.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "skygen/icon_file.h"
#include "skygen/icon_night.h"
#include "skygen/little_endian.h"
#include "skygen/true_colour_icon.h"

namespace mirenza::skygen {

namespace {

constexpr int kSize = kIconGrid;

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

std::uint8_t colourOf(Light light) {
    switch (light) {
        case Light::White:
            return kWhite;
        case Light::Silver:
            return kSilver;
        case Light::Grey:
            break;
    }
    return kGrey;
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

    // Cells are lit whole by their centre's distance; the thick heart of a big sparkle keeps it
    // bright when the icon is shown at half size, where one-pixel arms fade to grey.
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
    for (const IconSparkle& sparkle : kIconSparkles) {
        canvas.sparkle(sparkle.x, sparkle.y, sparkle.white, sparkle.silver, sparkle.grey);
    }
    for (const IconPointStar& star : kIconPointStars) {
        canvas.plot(star.x, star.y, colourOf(star.light));
    }
    return canvas;
}

// The 16-colour image: 4 bits per pixel in the standard palette, nothing transparent.
IconFileImage sixteenColourImage() {
    constexpr int kBitsPerPixel = 4;
    constexpr int kColours = 16;
    constexpr std::uint32_t kInfoHeaderBytes = 40;
    // Rows of both bitmaps are padded to whole 32-bit words.
    constexpr int kXorRowBytes = (kSize * kBitsPerPixel + 31) / 32 * 4;
    constexpr int kAndRowBytes = (kSize + 31) / 32 * 4;
    constexpr std::uint32_t kImageBytes = (kXorRowBytes + kAndRowBytes) * kSize;

    const IconCanvas night = drawNight();
    QByteArray bytes;
    // A DIB whose height counts the colour bitmap and the mask together.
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
    return {kSize, kColours, kBitsPerPixel, bytes};
}

}  // namespace

QByteArray drawProgramIcon() {
    std::vector<IconFileImage> images;
    for (const int size : kProgramIconSizes) {
        images.push_back(trueColourIconImage(drawTrueColourIcon(size)));
    }
    images.push_back(sixteenColourImage());
    return iconFile(images);
}

}  // namespace mirenza::skygen
