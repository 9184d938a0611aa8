// On every screen the sky keeps its proportions: a full turn four screen heights wide. Up to
// 768 rows the frames are the 768-row panorama squeezed by the stretch rule, worked out pixel by
// pixel from the program's own pictures; above, they are the sky drawn whole at the screen's
// height, cut at the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "display/real_display.h"
#include "display/sky_expectation.h"
#include "display/sky_view.h"
#include "qt/program_sky.h"
#include "sky/sky_projection.h"
#include "support/asset_picture.h"

namespace mirenza {
namespace {

using fixtures::expectedSkyPixel;

// The Japanese skies the frames come from: the panoramas at 768 rows, and the sky drawn whole
// at the height of a taller screen.
class Skies {
public:
    const Surface& at(std::int32_t height, bool constellations) {
        if (height <= kDesignHeight) {
            return constellations ? constellations_ : stars_;
        }
        if (tall_.height() != height || tallConstellations_ != constellations) {
            tall_ = Surface(4 * height, height);
            sky_.source().drawSky(tall_, 0, constellations);
            tallConstellations_ = constellations;
        }
        return tall_;
    }

private:
    Surface stars_ = fixtures::assetPicture("star-sky.png");
    Surface constellations_ = fixtures::assetPicture("constellation-sky.png");
    ProgramSky sky_{"ja"};
    Surface tall_{0, 0};
    bool tallConstellations_ = false;
};

Skies& skies() {
    static Skies drawn;
    return drawn;
}

std::uint32_t expectedPixel(bool constellations, std::int32_t height, std::int64_t column,
                            std::int32_t row) {
    const Surface& sky = skies().at(height, constellations);
    if (height <= kDesignHeight) {
        return expectedSkyPixel(sky, height, column, row);
    }
    return sky.pixel(static_cast<std::int32_t>(column % sky.width()), row);
}

// Every pixel of the frame is the sky at the view whose left edge is sky column `left`.
::testing::AssertionResult showsSky(const Surface& frame, bool constellations, std::int32_t height,
                                    std::int64_t left) {
    for (std::int32_t y = 0; y < frame.height(); ++y) {
        const std::uint32_t* row = frame.row(y);
        for (std::int32_t x = 0; x < frame.width(); ++x) {
            const std::uint32_t expected = expectedPixel(constellations, height, left + x, y);
            if (row[x] != expected) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << std::hex << row[x]
                       << ", the sky there " << expected;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct Screen {
    const char* name;
    std::int32_t width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class TrueProportions : public ::testing::TestWithParam<Screen> {};

TEST_P(TrueProportions, FramesShowThePanoramaScaledByTheScreensHeight) {
    const Screen& screen = GetParam();
    fixtures::RealDisplay rig(screen.width, screen.height, 0, 1);
    EXPECT_EQ(rig.display.state().turnWidth(), 4 * screen.height);
    ASSERT_EQ(rig.runtime.frame(0).width(), screen.width);
    ASSERT_EQ(rig.runtime.frame(0).height(), screen.height);
    EXPECT_TRUE(showsSky(rig.runtime.frame(0), false, screen.height, 0)) << "first frame";
    rig.tick();
    EXPECT_TRUE(showsSky(rig.runtime.frame(0), false, screen.height, 1)) << "tick 1";
    rig.display.click();
    rig.tick();
    EXPECT_TRUE(showsSky(rig.runtime.frame(0), true, screen.height, 2)) << "the tick after a click";
}

INSTANTIATE_TEST_SUITE_P(Screens, TrueProportions,
                         ::testing::Values(Screen{"Wide1920x1080", 1920, 1080},
                                           Screen{"Wide1680x1050", 1680, 1050},
                                           Screen{"SqueezedWide1280x720", 1280, 720},
                                           Screen{"ThreeScreens5760x1080", 5760, 1080},
                                           Screen{"Wide3840x2160", 3840, 2160}),
                         [](const auto& info) { return std::string(info.param.name); });

// The view across the end of the turn, and a frame wider than the whole turn, drawn straight
// from a sky: no column is lost or doubled where the turn's end meets its start, and a view
// that jumps is drawn anew.
TEST(TrueProportionsSeam, TheEndOfTheTurnMeetsItsStartWithoutASeam) {
    const struct {
        std::int32_t width, height;
        std::vector<std::int32_t> lefts;
    } kCases[] = {
        {1920, 1080, {4320 - 1920, 4320 - 1, 4320 - 960, 0}},
        {1280, 720, {2880 - 1, 2880 - 640}},
        {1024, 768, {3072 - 1, 3072 - 1023}},
        {5760, 1080, {0, 1, 4319}},
    };
    const ProgramSky source("ja");
    for (const auto& c : kCases) {
        const std::unique_ptr<SkyView> sky = makeSkyView(source.source(), {0, c.width}, c.height);
        Surface frame(c.width, c.height);
        for (std::int32_t left : c.lefts) {
            sky->moveTo(left, false);
            sky->drawPart(frame, {});
            EXPECT_TRUE(showsSky(frame, false, c.height, left))
                << c.width << "x" << c.height << " from column " << left;
        }
    }
}

// A whole turn of the real display on a 16:10 screen, clicked at offsets across the turn: the
// view comes back to where it began, after 4H ticks, in whichever sky the clicks left.
TEST(TrueProportionsTurn, AfterFourScreenHeightsTheViewIsBackWhereItBegan) {
    constexpr std::int32_t kWidth = 1280, kHeight = 800, kTurn = 3200;
    fixtures::RealDisplay rig(kWidth, kHeight, 0, 5);
    struct Check {
        std::int64_t tick;
        bool clickBefore;
        bool constellations;
    };
    const Check kChecks[] = {
        {1, false, false},       {1000, true, true},   {2500, true, false},
        {kTurn - 1, true, true}, {kTurn, true, false}, {kTurn + 1, false, false},
    };
    Surface second(0, 0);
    for (const Check& check : kChecks) {
        while (rig.display.ticks() < check.tick - 1) {
            rig.tick();
        }
        if (check.clickBefore) {
            rig.display.click();
        }
        rig.tick();
        EXPECT_EQ(rig.display.backdrop().scrollOffset, check.tick % kTurn);
        EXPECT_TRUE(showsSky(rig.runtime.frame(0), check.constellations, kHeight, check.tick))
            << "tick " << check.tick;
        if (check.tick == 1) {
            second = rig.runtime.frame(0);
        }
    }
    // The frames of a new turn are those of the first, pixel for pixel.
    for (std::int32_t y = 0; y < kHeight; ++y) {
        ASSERT_TRUE(std::equal(second.row(y), second.row(y) + kWidth, rig.runtime.frame(0).row(y)))
            << "row " << y;
    }
}

}  // namespace
}  // namespace mirenza
