/*
 * Checks that twipsPerPixel derives from each axis's DPI, and that pixelsFromTwips rounds halfway
 * cases to the even pixel count.
 */
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace mirenza {
namespace {

TEST(Twips, FollowTheScreensDpiAndRoundHalvesToEven) {
    const struct {
        float dpi;
        float twipsPerPixel;
        float twips;
        int pixels;
    } kCases[] = {
        {96, 15.0F, 112.5F, 8},   // 7.5 pixels
        {96, 15.0F, 337.5F, 22},  // 22.5 pixels
        {120, 12.0F, 735, 61},    // 61.25 pixels
        {144, 10.0F, 225, 22},    // 22.5 pixels
        {192, 7.5F, 225, 30},
    };
    for (const auto& c : kCases) {
        const TwipsPerPixel perPixel = twipsPerPixel({1920, 1080, c.dpi, c.dpi});
        EXPECT_EQ(perPixel.x, c.twipsPerPixel) << c.dpi;
        EXPECT_EQ(perPixel.y, c.twipsPerPixel) << c.dpi;
        EXPECT_EQ(pixelsFromTwips(c.twips, perPixel.x), c.pixels) << c.dpi << " DPI, " << c.twips;
    }
    // The third and fourth values set the horizontal and vertical DPI separately: 96 gives 15
    // across and 144 gives 10 down.
    const TwipsPerPixel unequal = twipsPerPixel({1920, 1080, 96, 144});
    EXPECT_EQ(unequal.x, 15.0F);
    EXPECT_EQ(unequal.y, 10.0F);
}

}  // namespace
}  // namespace mirenza
