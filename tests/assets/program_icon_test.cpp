/*
 * Checks the program's icon as embedded in the Qt resources by parsing its .ico directory by hand
 * into entries that each carry their image's bytes. The lone 4-bit image is read at fixed offsets
 * worked out for a 32-pixel, 16-colour bitmap and turned into palette indices, from which groups
 * of lit pixels are counted as sparkles. The 32-bit images are decoded through QImageReader, then
 * compared with one another, with the pixel art by brightness correlation, and with the icons the
 * display window and settings dialog show. The generator must also draw the embedded file byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "qt/program_icon.h"
#include "qt/saver_window.h"
#include "qt/settings_dialog.h"
#include "skygen/program_icon.h"

namespace mirenza {
namespace {

constexpr int kSize = 32;
// The .ico header is three 16-bit fields (reserved, type, image count), and each directory entry
// after it takes 16 bytes.
constexpr qsizetype kDirectoryBytes = 6;
constexpr qsizetype kEntryBytes = 16;
// Offsets within the 16-colour image.
constexpr qsizetype kInfoHeaderBytes = 40;
constexpr qsizetype kPaletteAt = kInfoHeaderBytes;
// The colour bitmap follows the 40-byte header and sixteen 4-byte palette entries, so it starts at
// 40 + 64 = 104. With two pixels to a byte a row is 16 bytes, so the mask starts at 104 + 16 × 32
// = 616.
constexpr qsizetype kXorAt = kPaletteAt + 16 * 4;
constexpr qsizetype kXorRowBytes = kSize / 2;
constexpr qsizetype kAndAt = kXorAt + kXorRowBytes * kSize;
// A one-bit row of 32 pixels is already a whole 32-bit row of 4 bytes, so the image totals 616 + 4
// × 32 = 744 bytes.
constexpr qsizetype kAndRowBytes = 4;
constexpr qsizetype kSixteenColourBytes = kAndAt + kAndRowBytes * kSize;

// The sides of the true-colour images Windows and the desktops pick from.
constexpr int kTrueColourSizes[] = {16, 24, 32, 48, 64, 256};

// The standard 16-colour palette, in palette order.
constexpr std::array<QRgb, 16> kStandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// The only palette indices the pixel art may use.
constexpr int kBlack = 0;
constexpr int kSilver = 7;
constexpr int kGrey = 8;
constexpr int kWhite = 15;

// An unopenable file gives an empty array, which iconEntries rejects as shorter than the header.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QByteArray embeddedIcon() {
    return fileBytes(QStringLiteral(":/pictures/mirenza.ico"));
}

// Reads `width` bytes from `at`, least significant first, by shifting in from the last byte down,
// so the bytes 0x01 0x02 give 0x0201. The caller keeps at + width within `bytes`.
std::uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// One entry of an .ico file's directory, with the image's bytes.
struct IconEntry {
    int index = 0;
    // iconEntries turns a stored 0 into 256 for the height as well.
    int side = 0;  // 256 is stored as 0
    int height = 0;
    int colours = 0;
    int reserved = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    QByteArray bytes;
};

// Every entry of the directory; empty when the directory or an image lies outside the file.
std::vector<IconEntry> iconEntries(const QByteArray& file) {
    // Reserved must be 0 and the type 1, an icon rather than a cursor.
    if (file.size() < kDirectoryBytes || readLittleEndian(file, 0, 2) != 0 ||
        readLittleEndian(file, 2, 2) != 1) {
        return {};
    }
    const auto count = static_cast<int>(readLittleEndian(file, 4, 2));
    std::vector<IconEntry> entries;
    for (int index = 0; index < count; ++index) {
        const qsizetype at = kDirectoryBytes + index * kEntryBytes;
        // A directory that runs past the file's end discards every entry, not just the rest.
        if (at + kEntryBytes > file.size()) {
            return {};
        }
        const auto byteAt = [&](qsizetype offset) {
            return static_cast<int>(readLittleEndian(file, at + offset, 1));
        };
        const qsizetype size = readLittleEndian(file, at + 8, 4);
        const qsizetype offset = readLittleEndian(file, at + 12, 4);
        // Each image must start after the whole directory and end inside the file. With 7 entries,
        // for example, no image may start before byte 6 + 7 × 16 = 118.
        if (offset < kDirectoryBytes + count * kEntryBytes || offset + size > file.size()) {
            return {};
        }
        // The entry's bytes are width, height, colour count and reserved, then 16-bit planes at 4
        // and bit count at 6, then size and offset.
        entries.push_back(
            {index, byteAt(0) == 0 ? 256 : byteAt(0), byteAt(1) == 0 ? 256 : byteAt(1), byteAt(2),
             byteAt(3), static_cast<int>(readLittleEndian(file, at + 4, 2)),
             static_cast<int>(readLittleEndian(file, at + 6, 2)), file.mid(offset, size)});
    }
    return entries;
}

// The first 4-bit entry in directory order; the directory test checks there is no second one.
std::optional<IconEntry> sixteenColourEntry(const std::vector<IconEntry>& entries) {
    for (const IconEntry& entry : entries) {
        if (entry.bitsPerPixel == 4) {
            return entry;
        }
    }
    return std::nullopt;
}

// The 16-colour image's bytes in the embedded icon; empty when it has none.
QByteArray sixteenColourImage() {
    const std::optional<IconEntry> entry = sixteenColourEntry(iconEntries(embeddedIcon()));
    return entry ? entry->bytes : QByteArray();
}

// The image at `index` of the embedded icon as Qt decodes it.
QImage decodedImage(int index) {
    // Opens the resource again by path, and `index` is the entry's position in the directory.
    // Converting to ARGB32 lets pixel() be compared as QRgb with alpha.
    QImageReader reader(QStringLiteral(":/pictures/mirenza.ico"));
    if (!reader.jumpToImage(index)) {
        return {};
    }
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Palette index of each pixel, row by row from the top; the file stores rows bottom-up with the
// left pixel of a pair in the high nibble. Only call on bytes of the checked size.
std::vector<int> pixelIndices(const QByteArray& bytes) {
    // The file's row for y is 31 − y. The top row therefore starts at byte 104 + 31 × 16 = 600,
    // and x = 5 is the low nibble of that row's byte 2.
    std::vector<int> indices;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto pair = static_cast<std::uint8_t>(
                bytes.at(kXorAt + (kSize - 1 - y) * kXorRowBytes + x / 2));
            indices.push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    return indices;
}

// Anything outside the image counts as black, so neighbour checks at the edges need no bounds test
// of their own.
int indexAt(const std::vector<int>& indices, int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
        return kBlack;
    }
    return indices[static_cast<std::size_t>(y * kSize + x)];
}

// A plus: the pixel and its four edge neighbours all white.
bool isCrossCentre(const std::vector<int>& indices, int x, int y) {
    return indexAt(indices, x, y) == kWhite && indexAt(indices, x - 1, y) == kWhite &&
           indexAt(indices, x + 1, y) == kWhite && indexAt(indices, x, y - 1) == kWhite &&
           indexAt(indices, x, y + 1) == kWhite;
}

// Separate sparkle crosses: groups of lit pixels (touching at edges or corners) that hold at
// least one white plus.
int countCrosses(const std::vector<int>& indices) {
    // Flood fill over non-black pixels with an explicit stack. `group` holds each pixel's group
    // id, or −1 until it is reached, so each pixel is pushed once.
    std::vector<int> group(indices.size(), -1);
    std::vector<bool> groupHasCross;
    for (int start = 0; start < kSize * kSize; ++start) {
        if (indices[static_cast<std::size_t>(start)] == kBlack ||
            group[static_cast<std::size_t>(start)] >= 0) {
            continue;
        }
        // The id is also the group's index in groupHasCross.
        const int id = static_cast<int>(groupHasCross.size());
        groupHasCross.push_back(false);
        std::vector<int> pending{start};
        group[static_cast<std::size_t>(start)] = id;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % kSize;
            const int y = at / kSize;
            if (isCrossCentre(indices, x, y)) {
                groupHasCross[static_cast<std::size_t>(id)] = true;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // Black and off-image neighbours are skipped alike, which also keeps `next`
                    // inside the vector. The pixel itself (dx = dy = 0) is already grouped and is
                    // not pushed again.
                    if (indexAt(indices, nx, ny) == kBlack) {
                        continue;
                    }
                    const auto next = static_cast<std::size_t>(ny * kSize + nx);
                    if (group[next] < 0) {
                        group[next] = id;
                        pending.push_back(ny * kSize + nx);
                    }
                }
            }
        }
    }
    int crosses = 0;
    for (const bool hasCross : groupHasCross) {
        crosses += hasCross ? 1 : 0;
    }
    return crosses;
}

TEST(ProgramIcon, FileHoldsEachTrueColourSizeAndTheSixteenColourImage) {
    const std::vector<IconEntry> entries = iconEntries(embeddedIcon());
    ASSERT_FALSE(entries.empty());

    std::vector<int> trueColourSides;
    int sixteenColourImages = 0;
    for (const IconEntry& entry : entries) {
        SCOPED_TRACE(testing::Message() << "image " << entry.index << ", " << entry.side << " px, "
                                        << entry.bitsPerPixel << " bits");
        // Each image is square: the height equals the side, with 0 read as 256 for both.
        EXPECT_EQ(entry.height, entry.side);
        EXPECT_EQ(entry.reserved, 0);
        EXPECT_EQ(entry.planes, 1);
        if (entry.bitsPerPixel == 4) {
            ++sixteenColourImages;
            EXPECT_EQ(entry.side, kSize);
            EXPECT_EQ(entry.colours, 16);
            continue;
        }
        // Any bit count other than 4 or 32 ends the test here.
        ASSERT_EQ(entry.bitsPerPixel, 32);
        EXPECT_EQ(entry.colours, 0);
        trueColourSides.push_back(entry.side);
        if (entry.side == 256) {
            // Windows reads its largest images as PNG.
            EXPECT_TRUE(entry.bytes.startsWith("\x89PNG\r\n\x1a\n"));
            continue;
        }
        // A DIB with alpha, its colour bitmap followed by a one-bit mask of whole 32-bit rows.
        const qsizetype maskRowBytes = (entry.side + 31) / 32 * 4;
        ASSERT_EQ(entry.bytes.size(),
                  kInfoHeaderBytes + entry.side * entry.side * 4 + maskRowBytes * entry.side);
        // An icon's bitmap header counts the colour bitmap and the mask together, hence a height
        // of twice the side.
        const struct {
            const char* name;
            qsizetype at;
            int width;
            std::uint32_t expected;
        } kFields[] = {
            {"info header size", 0, 4, kInfoHeaderBytes},
            {"bitmap width", 4, 4, static_cast<std::uint32_t>(entry.side)},
            {"bitmap height (colour and mask)", 8, 4, static_cast<std::uint32_t>(2 * entry.side)},
            {"bitmap planes", 12, 2, 1},
            {"bitmap bit count", 14, 2, 32},
            {"compression", 16, 4, 0},
            {"palette size", 32, 4, 0},
        };
        for (const auto& field : kFields) {
            EXPECT_EQ(readLittleEndian(entry.bytes, field.at, field.width), field.expected)
                << field.name;
        }
    }
    // Sorted, the sides must match the list exactly, so a missing, extra or repeated side fails.
    std::sort(trueColourSides.begin(), trueColourSides.end());
    EXPECT_EQ(trueColourSides,
              std::vector<int>(std::begin(kTrueColourSizes), std::end(kTrueColourSizes)));
    EXPECT_EQ(sixteenColourImages, 1);
}

TEST(ProgramIcon, SixteenColourImageIsTheOriginalPixelArt) {
    // The file the macro names must hold exactly one image, whose header fields and bytes the
    // embedded 4-bit entry must repeat.
    const std::vector<IconEntry> original =
        iconEntries(fileBytes(QStringLiteral(MIRENZA_SIXTEEN_COLOUR_ICON)));
    ASSERT_EQ(original.size(), 1u);
    const std::optional<IconEntry> entry = sixteenColourEntry(iconEntries(embeddedIcon()));
    ASSERT_TRUE(entry.has_value());
    const IconEntry& was = original.front();
    EXPECT_EQ(
        std::tie(entry->side, entry->height, entry->colours, entry->planes, entry->bitsPerPixel),
        std::tie(was.side, was.height, was.colours, was.planes, was.bitsPerPixel));
    EXPECT_EQ(entry->bytes, was.bytes);
}

TEST(ProgramIcon, SixteenColourImageIsUncompressedFourBitsWithTheStandardPalette) {
    const QByteArray bytes = sixteenColourImage();
    // Checked first because the fixed offsets below would otherwise read past the end.
    ASSERT_EQ(bytes.size(), kSixteenColourBytes);

    struct Field {
        const char* name;
        qsizetype at;
        int width;
        std::uint32_t expected;
    };
    // The image size is 744 − 104 = 640 bytes: 512 of colour and 128 of mask.
    const Field kFields[] = {
        {"info header size", 0, 4, kInfoHeaderBytes},
        {"bitmap width", 4, 4, kSize},
        {"bitmap height (colour and mask)", 8, 4, 2 * kSize},
        {"bitmap planes", 12, 2, 1},
        {"bitmap bit count", 14, 2, 4},
        {"compression", 16, 4, 0},
        {"image size", 20, 4, kSixteenColourBytes - kXorAt},
        {"horizontal resolution", 24, 4, 0},
        {"vertical resolution", 28, 4, 0},
        {"important colours", 36, 4, 0},
    };
    for (const Field& field : kFields) {
        EXPECT_EQ(readLittleEndian(bytes, field.at, field.width), field.expected) << field.name;
    }
    const std::uint32_t coloursUsed = readLittleEndian(bytes, 32, 4);
    // For 4 bits, 0 and 16 both mean the whole palette is used.
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 16) << coloursUsed;

    for (int entry = 0; entry < 16; ++entry) {
        const qsizetype at = kPaletteAt + entry * 4;
        const QRgb expected = kStandardColours[static_cast<std::size_t>(entry)];
        // Each palette entry is stored blue, green, red, then a zero byte.
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at)), qBlue(expected)) << entry;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at + 1)), qGreen(expected)) << entry;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at + 2)), qRed(expected)) << entry;
        EXPECT_EQ(bytes.at(at + 3), '\0') << entry;
    }

    // Nothing transparent.
    EXPECT_EQ(bytes.mid(kAndAt), QByteArray(kAndRowBytes * kSize, '\0'));
}

TEST(ProgramIcon, ShowsWhiteSparklesOnABlackSky) {
    const QByteArray bytes = sixteenColourImage();
    ASSERT_EQ(bytes.size(), kSixteenColourBytes);
    const std::vector<int> indices = pixelIndices(bytes);

    // How many pixels use each palette index.
    std::array<int, 16> counts{};
    for (const int index : indices) {
        ++counts[static_cast<std::size_t>(index)];
    }
    for (int index = 0; index < 16; ++index) {
        if (index != kBlack && index != kSilver && index != kGrey && index != kWhite) {
            EXPECT_EQ(counts[static_cast<std::size_t>(index)], 0) << "palette index " << index;
        }
    }
    EXPECT_GT(counts[kWhite], 0);
    // More than half of the 1024 pixels are black.
    EXPECT_GT(counts[kBlack], kSize * kSize / 2);
    // A few four-pointed crosses, each apart from the others, not one blob.
    EXPECT_GE(countCrosses(indices), 3);
}

TEST(ProgramIcon, GeneratorGivesTheSameBytesEveryRunAndTheEmbeddedFileIsCurrent) {
    const QByteArray drawn = skygen::drawProgramIcon();
    // Drawing twice must give equal bytes, so the check against the file below does not depend on
    // the run.
    EXPECT_EQ(drawn, skygen::drawProgramIcon());
    EXPECT_EQ(drawn, embeddedIcon()) << "assets/mirenza.ico is not what the generator draws";
}

TEST(ProgramIcon, QtDecodesThePixelsOfTheSixteenColourImage) {
    const std::optional<IconEntry> entry = sixteenColourEntry(iconEntries(embeddedIcon()));
    ASSERT_TRUE(entry.has_value());
    ASSERT_EQ(entry->bytes.size(), kSixteenColourBytes);
    const std::vector<int> indices = pixelIndices(entry->bytes);

    const QImage decoded = decodedImage(entry->index);
    ASSERT_EQ(decoded.size(), QSize(kSize, kSize));
    int mismatches = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb expected =
                kStandardColours[static_cast<std::size_t>(indexAt(indices, x, y))] | 0xFF000000u;
            if (decoded.pixel(x, y) != expected) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": decoded " << std::hex
                              << decoded.pixel(x, y) << ", file says " << expected;
                // Reports at most five differing pixels, then stops.
                if (++mismatches == 5) {
                    return;
                }
            }
        }
    }
}

// The true-colour images as Qt decodes them, by side.
std::map<int, QImage> trueColourImages() {
    // Keyed by side. A repeated side would overwrite the earlier image, which the size checks in
    // the tests would then catch.
    std::map<int, QImage> images;
    for (const IconEntry& entry : iconEntries(embeddedIcon())) {
        if (entry.bitsPerPixel == 32) {
            images[entry.side] = decodedImage(entry.index);
        }
    }
    return images;
}

// Whether the image is made of `factor` x `factor` blocks of one colour each, as an image
// enlarged by repeating its pixels is.
bool isBlockRepeated(const QImage& image, int factor) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is compared with the top-left pixel of its block. With factor 2, for
            // example, (3, 5) is compared with (2, 4).
            if (image.pixel(x, y) != image.pixel(x - x % factor, y - y % factor)) {
                return false;
            }
        }
    }
    return true;
}

TEST(ProgramIcon, TrueColourImagesAreDrawnAtTheirSizeNotEnlarged) {
    const std::map<int, QImage> images = trueColourImages();
    ASSERT_EQ(images.size(), std::size(kTrueColourSizes));
    for (const auto& [side, image] : images) {
        SCOPED_TRACE(testing::Message() << side << " px");
        ASSERT_EQ(image.size(), QSize(side, side));
        // Every factor that divides the side, up to the side itself, where the whole image would
        // be one colour.
        for (int factor = 2; factor <= side; ++factor) {
            if (side % factor == 0) {
                EXPECT_FALSE(isBlockRepeated(image, factor))
                    << "pixels repeated " << factor << " times";
            }
        }
        // Nor resampled from a smaller image by any factor, whole or not (16 to 24).
        for (const auto& [smallerSide, smaller] : images) {
            if (smallerSide < side) {
                // FastTransformation repeats the nearest pixel, as an enlarged image without
                // smoothing would.
                EXPECT_NE(image,
                          smaller.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                    << "the " << smallerSide << " px image enlarged";
            }
        }
        // Antialiased: far more shades than a 16-colour palette holds, and a rounded edge that
        // fades into what lies beneath.
        std::set<QRgb> colours;
        bool partlyTransparent = false;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                colours.insert(image.pixel(x, y));
                const int alpha = qAlpha(image.pixel(x, y));
                partlyTransparent = partlyTransparent || (alpha > 0 && alpha < 255);
            }
        }
        EXPECT_GT(colours.size(), 64u);
        EXPECT_TRUE(partlyTransparent);
        // Rounded corners on a square sky: the corner shows through, the middle of an edge not.
        EXPECT_LT(qAlpha(image.pixel(0, 0)), 255);
        EXPECT_EQ(qAlpha(image.pixel(side / 2, 0)), 255);
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
    }
}

// Pearson correlation of the two images' brightness, both 32 x 32.
double brightnessCorrelation(const QImage& a, const QImage& b) {
    std::vector<double> first;
    std::vector<double> second;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // qGray gives each pixel's brightness as a weighted mean of its channels.
            first.push_back(qGray(a.pixel(x, y)));
            second.push_back(qGray(b.pixel(x, y)));
        }
    }
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    };
    const double meanFirst = mean(first);
    const double meanSecond = mean(second);
    double product = 0;
    double squareFirst = 0;
    double squareSecond = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        product += (first[i] - meanFirst) * (second[i] - meanSecond);
        squareFirst += (first[i] - meanFirst) * (first[i] - meanFirst);
        squareSecond += (second[i] - meanSecond) * (second[i] - meanSecond);
    }
    // The result runs from −1 to 1, where 1 means the brightnesses rise and fall together.
    return product / std::sqrt(squareFirst * squareSecond);
}

TEST(ProgramIcon, EveryImageShowsTheSameNight) {
    const std::optional<IconEntry> entry = sixteenColourEntry(iconEntries(embeddedIcon()));
    ASSERT_TRUE(entry.has_value());
    const QImage pixelArt = decodedImage(entry->index);
    ASSERT_EQ(pixelArt.size(), QSize(kSize, kSize));
    for (const auto& [side, image] : trueColourImages()) {
        // Each true-colour image is smoothed down to 32 × 32 so it lines up pixel for pixel with
        // the pixel art.
        const QImage atPixelArtSize =
            image.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The same sparkles and stars in the same places; the same picture mirrored would not be.
        const double same = brightnessCorrelation(atPixelArtSize, pixelArt);
        const double mirrored =
            brightnessCorrelation(atPixelArtSize.mirrored(true, false), pixelArt);
        EXPECT_GT(same, 0.5) << side << " px";
        EXPECT_LT(mirrored, 0.2) << side << " px";
    }
}

// An input that ignores everything it is told, needed only to construct the display window.
class NoInput : public SaverInput {
public:
    void click() override {}
    void keyDown() override {}
    void contentLost(const FramePresenter&) override {}
};

TEST(ProgramIcon, IsTheIconOfTheDisplayWindowAndTheSettingsDialog) {
    const std::map<int, QImage> images = trueColourImages();
    ASSERT_EQ(images.size(), std::size(kTrueColourSizes));

    NoInput input;
    SaverWindow display(input, QSize(1024, 768), true);
    // The settings dialog is made for Japanese; its icon should not depend on the language.
    SettingsDialog settings("ja");
    // A window without an icon of its own would show the application's: there is none, so the
    // icons below are the windows' own.
    ASSERT_TRUE(QGuiApplication::windowIcon().isNull());
    const struct {
        const char* name;
        QIcon icon;
    } kIcons[] = {{"program icon", programIcon()},
                  {"display window", display.icon()},
                  {"settings dialog", settings.windowIcon()}};
    for (const auto& [name, icon] : kIcons) {
        ASSERT_FALSE(icon.isNull()) << name;
        // At every size the true-colour image drawn for it, not the 16-colour one nor another
        // size scaled; compared premultiplied, as a pixmap holds it.
        for (const auto& [side, image] : images) {
            // The icon's pixmap for each side should be the true-colour image drawn at that side.
            const QImage shown = icon.pixmap(side, side)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(shown, image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << name << " at " << side << " px";
        }
    }
}

}  // namespace
}  // namespace mirenza
