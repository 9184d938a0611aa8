#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "display/saver_display.h"

namespace mirenza {
namespace {

using fixtures::codedSaucerSheet;
using fixtures::DisplayRig;
using fixtures::quadrantColour;

struct Probe {
    std::int32_t x, y;
    std::uint32_t colour;
};

struct ComposeCase {
    const char* name;
    Rect saucer;
    std::int32_t spriteFrame;
    std::vector<Probe> probes;
    // Where the saucer may differ from the sky; every other pixel must be the sky.
    Rect drawn;
};

class ComposeFrame : public ::testing::TestWithParam<ComposeCase> {
protected:
    ComposeFrame()
        : rig_(320, 240, codedSaucerSheet(120, fixtures::kBareInSheet)),
          sky_(rig_.runtime.frame(0)) {}

    // The sky that the view shows at the current offset: the first frame, before any saucer.
    std::uint32_t sky(std::int32_t x, std::int32_t y) const { return sky_.pixel(x, y); }

    // Every pixel outside the rectangle is the sky.
    ::testing::AssertionResult skyOutside(const Rect& drawn) const {
        const Surface& frame = rig_.runtime.frame(0);
        for (std::int32_t y = 0; y < frame.height(); ++y) {
            for (std::int32_t x = 0; x < frame.width(); ++x) {
                if (!drawn.contains(x, y) && frame.pixel(x, y) != sky(x, y)) {
                    return ::testing::AssertionFailure() << "sky changed at " << x << ", " << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    DisplayRig rig_;
    const Surface sky_;
};

TEST_P(ComposeFrame, DrawsTheSaucerCellOverTheSkyAndLeavesTheRest) {
    const ComposeCase& c = GetParam();
    rig_.display.composeFrame(c.saucer, c.spriteFrame);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(rig_.runtime.frame(0).pixel(probe.x, probe.y), probe.colour)
            << probe.x << ", " << probe.y;
    }
    EXPECT_TRUE(skyOutside(c.drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Saucers, ComposeFrame,
    ::testing::Values(
        ComposeCase{"SizeZeroLeavesTheViewUntouched", {100, 50, 0, 0}, 1, {}, {0, 0, 0, 0}},
        ComposeCase{"FullSizeCellIsCopiedOverTheSky",
                    {100, 50, 120, 120},
                    1,
                    {{100, 50, quadrantColour(1, 0)},
                     {219, 50, quadrantColour(1, 1)},
                     {100, 169, quadrantColour(1, 2)},
                     {219, 169, quadrantColour(1, 3)}},
                    {100, 50, 120, 120}},
        // Mirrored in both directions: the cell's bottom-right corner lands top-left.
        ComposeCase{"NegativeSizeDrawsMirroredUpAndLeftOfThePoint",
                    {100, 50, -5, -5},
                    0,
                    {{95, 45, quadrantColour(0, 3)},
                     {99, 45, quadrantColour(0, 2)},
                     {95, 49, quadrantColour(0, 1)},
                     {99, 49, quadrantColour(0, 0)}},
                    {95, 45, 5, 5}},
        // White in both rows of the sheet beside the fourth saucer: the sky shows through.
        ComposeCase{"FrameThreeTakesPictureAndMaskFromTheFourthCells",
                    {100, 50, 120, 120},
                    3,
                    {{100, 50, quadrantColour(3, 0)}, {159, 169, quadrantColour(3, 2)}},
                    {100, 50, 60, 120}},
        ComposeCase{"SaucerPartlyOffTheScreenIsClipped",
                    {-60, 150, 120, 120},
                    2,
                    {{0, 150, quadrantColour(2, 1)}, {59, 239, quadrantColour(2, 3)}},
                    {0, 150, 60, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirenza
