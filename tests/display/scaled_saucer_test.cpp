// Above 768 rows the display draws the saucer at the sky's scale from the large sheet: where its
// course puts it, H / 768 times larger, blended over the sky by the share of each pixel it covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "display/saver_display.h"
#include "platform/run_time_error.h"

namespace mirenza {
namespace {

using fixtures::CodedPictures;
using fixtures::codedSaucerSheet;
using fixtures::DisplayRig;
using fixtures::quadrantColour;

// The display takes the cells' size from the sheet; small cells keep the fixture small.
constexpr std::int32_t kCell = 24;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// 1600 x 1000: the course is 1229 x 768, shown 1000 / 768 = 1.302 times larger.
constexpr std::int32_t kWidth = 1600;
constexpr std::int32_t kHeight = 1000;

struct Probe {
    std::int32_t x, y;
    std::uint32_t colour;
};

struct ScaledCase {
    const char* name;
    Rect onCourse;
    std::int32_t spriteFrame;
    std::vector<Probe> probes;
    // Where the frame may differ from the sky, in screen pixels.
    Rect drawn;
};

class ScaledSaucerFrame : public ::testing::TestWithParam<ScaledCase> {
protected:
    ScaledSaucerFrame()
        : rig_(kWidth, kHeight,
               CodedPictures(Surface(480, 240, kWhite),
                             codedSaucerSheet(kCell, fixtures::kBareInLargeSheet))),
          sky_(rig_.runtime.frame(0)) {}

    DisplayRig rig_;
    const Surface sky_;
};

TEST_P(ScaledSaucerFrame, DrawsWhereTheCourseShowsOnTheScreen) {
    const ScaledCase& c = GetParam();
    rig_.display.composeFrame(c.onCourse, c.spriteFrame);
    const Surface& frame = rig_.runtime.frame(0);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(frame.pixel(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
    }
    // The whole rectangle is drawn, and nothing beyond it: its edges differ from the sky.
    std::int32_t changed = 0;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const bool differs = frame.pixel(x, y) != sky_.pixel(x, y);
            ASSERT_TRUE(!differs || c.drawn.contains(x, y)) << "sky changed at " << x << ", " << y;
            changed += differs ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, c.drawn.isEmpty() ? 0 : c.drawn.width * c.drawn.height);
}

// Course 100, 50 shows at 130.2, 65.1; size 125 at 162.8, size 5 at 6.5 pixels: rounded.
INSTANTIATE_TEST_SUITE_P(
    Saucers, ScaledSaucerFrame,
    ::testing::Values(
        ScaledCase{"SizeZeroLeavesTheViewUntouched", {100, 50, 0, 0}, 1, {}, {}},
        ScaledCase{"FullSizeShowsTheCellAtTheScreensScale",
                   {100, 50, 125, 125},
                   1,
                   {{130, 65, quadrantColour(1, 0)},
                    {292, 65, quadrantColour(1, 1)},
                    {130, 227, quadrantColour(1, 2)},
                    {292, 227, quadrantColour(1, 3)}},
                   {130, 65, 163, 163}},
        ScaledCase{"NegativeSizeDrawsMirroredUpAndLeftOfThePoint",
                   {100, 50, -5, -5},
                   0,
                   {{123, 58, quadrantColour(0, 3)},
                    {129, 58, quadrantColour(0, 2)},
                    {123, 64, quadrantColour(0, 1)},
                    {129, 64, quadrantColour(0, 0)}},
                   {123, 58, 7, 7}},
        // Half of column 81 lies over the cell's covered half: it blends, and the rest is sky.
        ScaledCase{"FrameThreeTakesTheFourthCellAndLetsTheSkyThroughItsBareHalf",
                   {100, 50, 125, 125},
                   3,
                   {{130, 65, quadrantColour(3, 0)}, {210, 227, quadrantColour(3, 2)}},
                   {130, 65, 82, 163}},
        ScaledCase{"SaucerPartlyOffTheScreenIsClipped",
                   {-20, 740, 125, 125},
                   2,
                   {{0, 964, quadrantColour(2, 0)}, {136, 999, quadrantColour(2, 1)}},
                   {0, 964, 137, 36}},
        // Sizes the course never gives are drawn at the nearest it does: 1000 at 125.
        ScaledCase{"OversizeDrawsTheLargestSize",
                   {100, 50, 1000, 1000},
                   0,
                   {{130, 65, quadrantColour(0, 0)}, {292, 227, quadrantColour(0, 3)}},
                   {130, 65, 163, 163}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the saucer covers part of a pixel, the sky shows through by the share it leaves bare:
// the picture holds the saucer over black, so the sky's share is added to it.
TEST(ScaledSaucer, BlendsOverTheSkyByTheShareOfEachPixelItCovers) {
    Surface sheet(4 * kCell, 2 * kCell, 0x3F2010);
    bitBlt(sheet, {0, kCell, 4 * kCell, kCell}, Surface(4 * kCell, kCell, 0x808080), {0, 0},
           RasterOp::SrcCopy);  // 127 of 255 covered
    DisplayRig rig(kWidth, kHeight, CodedPictures(Surface(480, 240, kWhite), sheet));
    const Surface sky = rig.runtime.frame(0);
    rig.display.composeFrame({100, 50, 125, 125}, 2);
    for (const auto& [x, y] : {std::pair{130, 65}, {200, 150}, {292, 227}}) {
        const std::uint32_t under = sky.pixel(x, y);
        const auto part = [&](int shift, std::uint32_t saucer) {
            const std::uint32_t bare = (under >> shift & 0xFF) * 128;
            return (saucer + (bare + 127) / 255) << shift;
        };
        EXPECT_EQ(rig.runtime.frame(0).pixel(x, y), part(16, 0x3F) | part(8, 0x20) | part(0, 0x10))
            << x << ", " << y << " over " << std::hex << under;
    }
}

TEST(ScaledSaucer, RefusesASheetThatIsNotFourCellsOverFour) {
    HeadlessRuntime runtime(kWidth, kHeight);
    SkyRandom random{1};
    const CodedPictures pictures(Surface(480, 240, kWhite), Surface(4 * kCell, 3 * kCell, kWhite));
    SaverDisplay display(runtime.services(random, pictures, pictures), 40);
    EXPECT_THROW(display.load(), RunTimeError);
}

}  // namespace
}  // namespace mirenza
