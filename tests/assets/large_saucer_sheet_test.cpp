// The large saucer sheet as built into the program: the saucer of the sprite sheet drawn four
// times finer, its pictures as it shows over black and its masks the share of each pixel it
// covers, for the screens taller than 768 rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "pixel_channels.h"
#include "platform/area_reduction.h"
#include "platform/surface.h"
#include "qt/built_in_pictures.h"

namespace mirenza {
namespace {

constexpr int kFineness = 4;
constexpr int kCell = 120 * kFineness;
constexpr int kFrames = 4;
// Rows of a cell in which the frames may differ: the lights, as in the sprite sheet.
constexpr int kBandTop = 75 * kFineness;
constexpr int kBandEnd = 106 * kFineness;

const Surface& sheet() {
    static const Surface loaded = BuiltInPictures().load(Picture::LargeSaucerSheet);
    return loaded;
}

std::uint32_t picture(int frame, int x, int y) {
    return sheet().pixel(frame * kCell + x, y);
}
int coverage(int frame, int x, int y) {
    return 255 - blue(sheet().pixel(frame * kCell + x, kCell + y));
}

std::string at(int frame, int x, int y) {
    std::string where = "frame ";
    where.append(std::to_string(frame)).append(" at (").append(std::to_string(x));
    return where.append(", ").append(std::to_string(y)).append(")");
}

TEST(LargeSaucerSheet, HoldsFourCellsOverFourFourTimesFiner) {
    EXPECT_EQ(sheet().width(), kFrames * kCell);
    EXPECT_EQ(sheet().height(), 2 * kCell);
}

// Premultiplied, no channel of a picture exceeds the share of the pixel the saucer covers, so
// the sky shows unchanged where it covers nothing.
TEST(LargeSaucerSheet, MasksAreGreyAndAlikeAndThePicturesHoldNoMoreThanTheyCover) {
    int partly = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const std::uint32_t mask = sheet().pixel(frame * kCell + x, kCell + y);
                ASSERT_TRUE(red(mask) == blue(mask) && green(mask) == blue(mask))
                    << at(frame, x, y);
                ASSERT_EQ(coverage(frame, x, y), coverage(0, x, y)) << at(frame, x, y);
                const std::uint32_t p = picture(frame, x, y);
                const int covered = coverage(frame, x, y);
                ASSERT_TRUE(red(p) <= covered && green(p) <= covered && blue(p) <= covered)
                    << at(frame, x, y);
                partly += frame == 0 && covered > 0 && covered < 255 ? 1 : 0;
            }
        }
    }
    // The outline's edge, a few thousand pixels round at this size: smooth, and nothing more.
    EXPECT_GT(partly, 1000);
    EXPECT_LT(partly, 8000);
}

TEST(LargeSaucerSheet, FramesAreAlikeOutsideTheLightBandAndDifferInIt) {
    int differing = 0;
    for (int frame = 1; frame < kFrames; ++frame) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const bool same = picture(frame, x, y) == picture(0, x, y);
                if (y < kBandTop || y >= kBandEnd) {
                    ASSERT_TRUE(same) << at(frame, x, y);
                } else if (!same) {
                    ++differing;
                }
            }
        }
    }
    EXPECT_GT(differing, 0);
}

// Reduced to the sprite sheet's size, the large sheet is the sprite sheet's saucer: the same
// outline, where at least half of a pixel is covered, and the same colours inside it.
TEST(LargeSaucerSheet, IsTheSpriteSheetsSaucerFourTimesFiner) {
    const Surface small = BuiltInPictures().load(Picture::SaucerSheet);
    const Surface masks = reduceByArea(sheet(), {0, kCell, kFrames * kCell, kCell}, 480, 120);
    const Surface pictures = reduceByArea(sheet(), {0, 0, kFrames * kCell, kCell}, 480, 120);
    int outlineMismatches = 0, inside = 0;
    double colourDifference = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 480; ++x) {
            const int covered = 255 - blue(masks.pixel(x, y));
            const bool smallCovers = small.pixel(x, 120 + y) == 0;
            outlineMismatches += (covered >= 128) != smallCovers ? 1 : 0;
            if (covered == 255 && smallCovers) {
                const std::uint32_t a = pictures.pixel(x, y);
                const std::uint32_t b = small.pixel(x, y);
                colourDifference += std::abs(red(a) - red(b)) + std::abs(green(a) - green(b)) +
                                    std::abs(blue(a) - blue(b));
                ++inside;
            }
        }
    }
    // Only here and there along the outline, where a pixel is covered about half.
    EXPECT_LT(outlineMismatches, 4 * 30);
    ASSERT_GT(inside, 4 * 6000);
    EXPECT_LT(colourDifference / (3 * inside), 6.0) << "mean difference of a channel";
}

}  // namespace
}  // namespace mirenza
