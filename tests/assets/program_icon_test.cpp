#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "qt/program_icon.h"
#include "qt/program_sky.h"
#include "qt/saver_window.h"
#include "qt/settings_dialog.h"
#include "skygen/program_icon.h"

namespace mirenza {
namespace {

constexpr int kSize = 32;
constexpr qsizetype kDirectoryBytes = 6 + 16;
constexpr qsizetype kInfoHeaderBytes = 40;
constexpr qsizetype kPaletteAt = kDirectoryBytes + kInfoHeaderBytes;
constexpr qsizetype kXorAt = kPaletteAt + 16 * 4;
constexpr qsizetype kXorRowBytes = kSize / 2;
constexpr qsizetype kAndAt = kXorAt + kXorRowBytes * kSize;
constexpr qsizetype kAndRowBytes = 4;
constexpr qsizetype kFileBytes = kAndAt + kAndRowBytes * kSize;

// The standard 16-colour palette, in palette order.
constexpr std::array<QRgb, 16> kStandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr int kBlack = 0;
constexpr int kSilver = 7;
constexpr int kGrey = 8;
constexpr int kWhite = 15;

QByteArray embeddedIcon() {
    QFile file(QStringLiteral(":/pictures/mirenza.ico"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// Palette index of each pixel, row by row from the top; the file stores rows bottom-up with the
// left pixel of a pair in the high nibble. Only call on bytes of the checked size.
std::vector<int> pixelIndices(const QByteArray& bytes) {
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

int indexAt(const std::vector<int>& indices, int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
        return kBlack;
    }
    return indices[static_cast<std::size_t>(y * kSize + x)];
}

bool isCrossCentre(const std::vector<int>& indices, int x, int y) {
    return indexAt(indices, x, y) == kWhite && indexAt(indices, x - 1, y) == kWhite &&
           indexAt(indices, x + 1, y) == kWhite && indexAt(indices, x, y - 1) == kWhite &&
           indexAt(indices, x, y + 1) == kWhite;
}

// Separate sparkle crosses: groups of lit pixels (touching at edges or corners) that hold at
// least one white plus.
int countCrosses(const std::vector<int>& indices) {
    std::vector<int> group(indices.size(), -1);
    std::vector<bool> groupHasCross;
    for (int start = 0; start < kSize * kSize; ++start) {
        if (indices[static_cast<std::size_t>(start)] == kBlack ||
            group[static_cast<std::size_t>(start)] >= 0) {
            continue;
        }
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

QImage decodedIcon() {
    return QImage(QStringLiteral(":/pictures/mirenza.ico")).convertToFormat(QImage::Format_ARGB32);
}

TEST(ProgramIcon, FileIsOneUncompressedFourBitImageWithTheStandardPalette) {
    const QByteArray bytes = embeddedIcon();
    ASSERT_EQ(bytes.size(), kFileBytes);

    struct Field {
        const char* name;
        qsizetype at;
        int width;
        std::uint32_t expected;
    };
    const Field kFields[] = {
        {"directory reserved", 0, 2, 0},
        {"directory type (icon)", 2, 2, 1},
        {"image count", 4, 2, 1},
        {"entry width", 6, 1, kSize},
        {"entry height", 7, 1, kSize},
        {"entry colour count", 8, 1, 16},
        {"entry reserved", 9, 1, 0},
        {"entry planes", 10, 2, 1},
        {"entry bit count", 12, 2, 4},
        {"entry bytes in resource", 14, 4, kFileBytes - kDirectoryBytes},
        {"entry offset", 18, 4, kDirectoryBytes},
        {"info header size", 22, 4, kInfoHeaderBytes},
        {"bitmap width", 26, 4, kSize},
        {"bitmap height (colour and mask)", 30, 4, 2 * kSize},
        {"bitmap planes", 34, 2, 1},
        {"bitmap bit count", 36, 2, 4},
        {"compression", 38, 4, 0},
        {"image size", 42, 4, kFileBytes - kXorAt},
        {"horizontal resolution", 46, 4, 0},
        {"vertical resolution", 50, 4, 0},
        {"important colours", 58, 4, 0},
    };
    for (const Field& field : kFields) {
        EXPECT_EQ(readLittleEndian(bytes, field.at, field.width), field.expected) << field.name;
    }
    const std::uint32_t coloursUsed = readLittleEndian(bytes, 54, 4);
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 16) << coloursUsed;

    for (int entry = 0; entry < 16; ++entry) {
        const qsizetype at = kPaletteAt + entry * 4;
        const QRgb expected = kStandardColours[static_cast<std::size_t>(entry)];
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at)), qBlue(expected)) << entry;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at + 1)), qGreen(expected)) << entry;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(at + 2)), qRed(expected)) << entry;
        EXPECT_EQ(bytes.at(at + 3), '\0') << entry;
    }

    // Nothing transparent.
    EXPECT_EQ(bytes.mid(kAndAt), QByteArray(kAndRowBytes * kSize, '\0'));
}

TEST(ProgramIcon, ShowsWhiteSparklesOnABlackSky) {
    const QByteArray bytes = embeddedIcon();
    ASSERT_EQ(bytes.size(), kFileBytes);
    const std::vector<int> indices = pixelIndices(bytes);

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
    EXPECT_GT(counts[kBlack], kSize * kSize / 2);
    // A few four-pointed crosses, each apart from the others, not one blob.
    EXPECT_GE(countCrosses(indices), 3);
}

TEST(ProgramIcon, GeneratorGivesTheSameBytesEveryRunAndTheEmbeddedFileIsCurrent) {
    const QByteArray drawn = skygen::drawProgramIcon();
    EXPECT_EQ(drawn, skygen::drawProgramIcon());
    EXPECT_EQ(drawn, embeddedIcon()) << "assets/mirenza.ico is not what the generator draws";
}

TEST(ProgramIcon, QtDecodesThePixelsOfTheFile) {
    const QByteArray bytes = embeddedIcon();
    ASSERT_EQ(bytes.size(), kFileBytes);
    const std::vector<int> indices = pixelIndices(bytes);

    const QImage decoded = decodedIcon();
    ASSERT_EQ(decoded.size(), QSize(kSize, kSize));
    int mismatches = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb expected =
                kStandardColours[static_cast<std::size_t>(indexAt(indices, x, y))] | 0xFF000000u;
            if (decoded.pixel(x, y) != expected) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": decoded " << std::hex
                              << decoded.pixel(x, y) << ", file says " << expected;
                if (++mismatches == 5) {
                    return;
                }
            }
        }
    }
}

class NoCursor : public CursorControl {
public:
    void showCursor(bool /*show*/) override {}
};

class NoProcess : public ProcessControl {
public:
    void endProcess(int /*status*/) override {}
};

class NoScreen : public ScreenInfo {
public:
    ScreenMetrics screenMetrics() const override { return {}; }
};

TEST(ProgramIcon, IsTheIconOfTheDisplayWindowAndTheSettingsDialog) {
    const QImage expected = decodedIcon();
    ASSERT_FALSE(expected.isNull());
    ASSERT_FALSE(programIcon().isNull());
    EXPECT_EQ(programIcon().pixmap(kSize, kSize).toImage().convertToFormat(QImage::Format_ARGB32),
              expected);

    NoScreen screen;
    NoCursor cursor;
    NoProcess process;
    const ProgramSky sky("ja");
    SaverWindow display(screen, cursor, process, sky.source(), 0);
    SettingsDialog settings("ja");
    // A window without an icon of its own would show the application's: there is none, so the
    // icons below are the windows' own.
    ASSERT_TRUE(QGuiApplication::windowIcon().isNull());
    const struct {
        const char* name;
        QIcon icon;
    } kWindows[] = {{"display window", display.icon()}, {"settings dialog", settings.windowIcon()}};
    for (const auto& [name, icon] : kWindows) {
        ASSERT_FALSE(icon.isNull()) << name;
        const QImage shown =
            icon.pixmap(kSize, kSize).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, expected) << name;
    }
}

}  // namespace
}  // namespace mirenza
