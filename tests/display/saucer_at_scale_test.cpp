// The saucer on screens taller than 768 rows, with the program's own pictures: sharp at the
// screen's scale, and where its course at 768 rows puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "display/real_display.h"
#include "display/scaled_saucer.h"
#include "qt/built_in_pictures.h"

namespace mirenza {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The saucer at full size on a 3840 x 2160 screen, drawn over black and over white: between
// them they tell how much of each pixel it covers.
struct FullSizeSaucer {
    explicit FullSizeSaucer(std::int32_t frame) {
        const ScaledSaucer saucer(BuiltInPictures(), SaucerCourse(3840, 2160));
        saucer.draw(overBlack, {0, 0, 125, 125}, frame, {});
        saucer.draw(overWhite, {0, 0, 125, 125}, frame, {});
    }
    // 0 where the saucer leaves the pixel bare, 255 where it covers it whole.
    int coverage(std::int32_t x, std::int32_t y) const {
        return 255 -
               static_cast<int>((overWhite.pixel(x, y) & 0xFF) - (overBlack.pixel(x, y) & 0xFF));
    }

    static constexpr std::int32_t kSide = 352;  // 125 x 2160 / 768, rounded
    Surface overBlack{kSide, kSide, 0};
    Surface overWhite{kSide, kSide, kWhite};
};

TEST(SaucerAtScale, OutlineIsSmoothAndLeavesNoSpecks) {
    const FullSizeSaucer saucer(0);
    int partly = 0, hardSteps = 0, edges = 0;
    for (std::int32_t y = 0; y < FullSizeSaucer::kSide; ++y) {
        for (std::int32_t x = 0; x < FullSizeSaucer::kSide; ++x) {
            const int here = saucer.coverage(x, y);
            if (here == 0) {
                ASSERT_EQ(saucer.overBlack.pixel(x, y), 0u) << "a speck at " << x << ", " << y;
            }
            partly += here > 0 && here < 255 ? 1 : 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                if (x + dx >= FullSizeSaucer::kSide || y + dy >= FullSizeSaucer::kSide) {
                    continue;
                }
                const int next = saucer.coverage(x + dx, y + dy);
                edges += (here == 0) != (next == 0) ? 1 : 0;
                hardSteps += std::min(here, next) == 0 && std::max(here, next) == 255 ? 1 : 0;
            }
        }
    }
    // A hard outline (a binary mask, however enlarged) steps straight from bare to covered all
    // the way round. A smooth one passes through partly covered pixels, but where it runs along
    // the pixel grid.
    EXPECT_GT(edges, 1000) << "the outline, some 1500 steps round";
    EXPECT_GE(partly, edges);
    EXPECT_LE(hardSteps * 100, edges);
}

TEST(SaucerAtScale, IsDrawnAtTheScreensResolutionNotEnlarged) {
    const FullSizeSaucer saucer(1);
    // Rows, then columns, that an enlargement of the 120-pixel cell would copy from one row or
    // column of it; over the saucer they must differ.
    int sameRows = 0, rowPairs = 0, sameColumns = 0, columnPairs = 0;
    for (std::int32_t a = 0; a + 1 < FullSizeSaucer::kSide; ++a) {
        if (a * 120 / FullSizeSaucer::kSide != (a + 1) * 120 / FullSizeSaucer::kSide) {
            continue;
        }
        bool rowCovered = false, rowSame = true, columnCovered = false, columnSame = true;
        for (std::int32_t b = 0; b < FullSizeSaucer::kSide; ++b) {
            rowCovered = rowCovered || saucer.coverage(b, a) > 0;
            rowSame = rowSame && saucer.overBlack.pixel(b, a) == saucer.overBlack.pixel(b, a + 1);
            columnCovered = columnCovered || saucer.coverage(a, b) > 0;
            columnSame =
                columnSame && saucer.overBlack.pixel(a, b) == saucer.overBlack.pixel(a + 1, b);
        }
        rowPairs += rowCovered ? 1 : 0;
        sameRows += rowCovered && rowSame ? 1 : 0;
        columnPairs += columnCovered ? 1 : 0;
        sameColumns += columnCovered && columnSame ? 1 : 0;
    }
    EXPECT_GT(rowPairs, 150);
    EXPECT_GT(columnPairs, 150);
    EXPECT_LE(sameRows * 20, rowPairs);
    EXPECT_LE(sameColumns * 20, columnPairs);
}

// The smallest rectangle holding every pixel in which the two frames differ.
std::optional<Rect> differences(const Surface& a, const Surface& b) {
    std::int32_t left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (std::int32_t y = 0; y < a.height(); ++y) {
        const std::uint32_t* rowA = a.row(y);
        const std::uint32_t* rowB = b.row(y);
        for (std::int32_t x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

// Beside each display, the same one with the saucer off shows the sky alone, so the pixels in
// which the two differ are the saucer's. The course of 3840 x 2160 is 1365 x 768.
TEST(SaucerAtScale, ShowsWhereItsCourseAt768RowsShowsItScaledToTheScreen) {
    constexpr std::uint64_t kSeed = 7;
    constexpr double kScale = 2160.0 / 768.0;
    fixtures::RealDisplay tall(3840, 2160, 80, kSeed);
    fixtures::RealDisplay tallSky(3840, 2160, 0, kSeed);
    fixtures::RealDisplay design(1365, 768, 80, kSeed);
    fixtures::RealDisplay designSky(1365, 768, 0, kSeed);
    int compared = 0;
    for (int tick = 1; tick <= 300; ++tick) {
        for (fixtures::RealDisplay* display : {&tall, &tallSky, &design, &designSky}) {
            display->tick();
        }
        const SaucerState& saucer = tall.display.saucer();
        ASSERT_EQ(saucer.x, design.display.saucer().x) << "tick " << tick;
        ASSERT_EQ(saucer.y, design.display.saucer().y) << "tick " << tick;
        ASSERT_EQ(saucer.width, design.display.saucer().width) << "tick " << tick;
        if (tick % 5 != 0 || saucer.phase == SaucerPhase::Hidden || saucer.width < 45) {
            continue;
        }
        const std::optional<Rect> shown =
            differences(tall.runtime.frame(0), tallSky.runtime.frame(0));
        const std::optional<Rect> atDesign =
            differences(design.runtime.frame(0), designSky.runtime.frame(0));
        ASSERT_EQ(shown.has_value(), atDesign.has_value()) << "tick " << tick;
        if (!shown) {
            continue;
        }
        // The outline's edges, a few pixels apart where the two resample the cell differently.
        const auto near = [&](std::int32_t onScreen, std::int32_t at768) {
            return std::abs(onScreen - at768 * kScale) <= 2 * kScale;
        };
        EXPECT_TRUE(near(shown->left, atDesign->left) && near(shown->top, atDesign->top) &&
                    near(shown->left + shown->width, atDesign->left + atDesign->width) &&
                    near(shown->top + shown->height, atDesign->top + atDesign->height))
            << "tick " << tick << ": " << shown->left << ", " << shown->top << ", " << shown->width
            << " x " << shown->height << " against " << atDesign->left << ", " << atDesign->top
            << ", " << atDesign->width << " x " << atDesign->height;
        ++compared;
    }
    EXPECT_GE(compared, 30) << "the saucer must show through much of the run";
}

}  // namespace
}  // namespace mirenza
