/*
 * Checks that previewGeometry turns a host rectangle and a twips-per-pixel factor for each axis
 * into the window's size in twips and in pixels and a picture size in pixels, and that overflow or
 * a zero, infinite or NaN factor throws RunTimeError. The cases show that only the host's size
 * counts, that twips are rounded half to even, and that the picture size is the rounded twips
 * divided back by the factor, so it can keep a fraction.
 */
#include "preview/preview_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

TEST(PreviewGeometry, CoversTheHostFromItsTopLeftCorner) {
    // 1440 / 110 DPI: a factor that is not whole.
    const float notWhole = 1440.0F / 110.0F;
    // Each case gives a host and its factors, then the sizes they must produce.
    const struct {
        Rect host;
        float twipsPerPixelX;
        float twipsPerPixelY;
        std::int32_t windowWidthTwips;
        std::int32_t windowHeightTwips;
        std::int32_t windowWidthPx;
        std::int32_t windowHeightPx;
        double pictureWidth;
        double pictureHeight;
    } cases[] = {
        // The host's place on the screen plays no part, only its size.
        {{0, 0, 152, 112}, 15.0F, 15.0F, 2280, 1680, 152, 112, 152.0, 112.0},
        {{300, 200, 152, 112}, 15.0F, 15.0F, 2280, 1680, 152, 112, 152.0, 112.0},
        {{-40, -30, 152, 112}, 12.0F, 12.0F, 1824, 1344, 152, 112, 152.0, 112.0},
        // Each axis with its own factor.
        {{0, 0, 200, 60}, 15.0F, 12.0F, 3000, 720, 200, 60, 200.0, 60.0},
        // 152 x 13.0909 = 1989.82 twips, rounded to 1990, which is 152.0139 pixels again.
        {{0, 0, 152, 112}, notWhole, notWhole, 1990, 1466, 152, 112, 152.01389, 111.98611},
        // Half a twip rounds to even: 2.5 x 5 = 12.5 gives 12, 2.5 x 7 = 17.5 gives 18.
        {{0, 0, 5, 7}, 2.5F, 2.5F, 12, 18, 5, 7, 4.8, 7.2},
        // A handle that names no window leaves the rectangle all zeros.
        {{0, 0, 0, 0}, 15.0F, 15.0F, 0, 0, 0, 0, 0.0, 0.0},
    };
    // The trace names the host size and both factors, so a failure points to its row of the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.host.width << " x " << c.host.height << " pixels at "
                                        << c.twipsPerPixelX << " / " << c.twipsPerPixelY);
        const PreviewGeometry geometry =
            previewGeometry(c.host, {c.twipsPerPixelX, c.twipsPerPixelY});
        // For the 5 x 7 case these must be 12 and 18, showing that 12.5 and 17.5 both round to the
        // even neighbour.
        EXPECT_EQ(geometry.windowWidthTwips, c.windowWidthTwips);
        EXPECT_EQ(geometry.windowHeightTwips, c.windowHeightTwips);
        EXPECT_EQ(geometry.windowWidthPx, c.windowWidthPx);
        EXPECT_EQ(geometry.windowHeightPx, c.windowHeightPx);
        // A tolerance is needed because the picture sizes come from float factors; 1990 / 13.0909
        // is about 152.01389.
        EXPECT_NEAR(geometry.pictureWidth, c.pictureWidth, 1e-4);
        EXPECT_NEAR(geometry.pictureHeight, c.pictureHeight, 1e-4);
    }
}

TEST(PreviewGeometry, APictureSizeWithAFractionIsPassedOnUnrounded) {
    const float notWhole = 1440.0F / 110.0F;
    const PreviewGeometry geometry = previewGeometry({0, 0, 152, 112}, {notWhole, notWhole});
    // If these differ from their rounded values, the fraction from the non-whole factor survived
    // and was not rounded away.
    EXPECT_NE(geometry.pictureWidth, std::round(geometry.pictureWidth));
    EXPECT_NE(geometry.pictureHeight, std::round(geometry.pictureHeight));
    // From the table: 1990 twips give about 152.014 pixels and 1466 twips give about 111.986.
    EXPECT_GT(geometry.pictureWidth, 152.0F);
    EXPECT_LT(geometry.pictureHeight, 112.0F);
}

TEST(PreviewGeometry, OverflowAndFloatingPointFaultsAreRunTimeErrors) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Rect host;
        float twipsPerPixelX;
        float twipsPerPixelY;
    } cases[] = {
        {"a width in twips beyond 32 bits", {0, 0, 200000000, 100}, 15.0F, 15.0F},
        {"a height in twips beyond 32 bits", {0, 0, 100, 200000000}, 15.0F, 15.0F},
        {"a factor of zero", {0, 0, 152, 112}, 0.0F, 15.0F},
        {"an infinite factor", {0, 0, 152, 112}, 15.0F, infinity},
        {"a factor that is no number", {0, 0, 152, 112}, nan, 15.0F},
    };
    for (const auto& c : cases) {
        // Each case must throw rather than return any geometry.
        EXPECT_THROW(previewGeometry(c.host, {c.twipsPerPixelX, c.twipsPerPixelY}), RunTimeError)
            << c.what;
    }
}

}  // namespace
}  // namespace mirenza
