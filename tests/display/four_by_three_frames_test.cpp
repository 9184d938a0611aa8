// On screens of 4:3 the sky's full turn is three screen widths, and every frame must stay the
// picture users have always seen there. The checksums below were taken from the display as it
// was before the sky was scaled by the screen's height; any change to how a frame is made must
// leave them as they are. The frames of the constellation sky, and the runs that hold them,
// were taken again when its figures came to be drawn by the program's own strokes and its names
// were moved off the bright stars and the rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "display/frame_hash.h"
#include "display/real_display.h"

namespace mirenza {
namespace {

struct HashedTick {
    std::int64_t tick;
    std::uint64_t hash;
};

struct FourByThreeCase {
    const char* name;
    std::int32_t width, height;
    std::int32_t appearRate;
    std::uint64_t seed;
    std::vector<std::int64_t> clicks;  // a click before the tick of that number
    std::vector<HashedTick> frames;
    // The hash of every frame from tick 0 to the last one above, in order.
    std::optional<std::uint64_t> wholeRun;
};

void PrintTo(const FourByThreeCase& c, std::ostream* out) {
    *out << c.name;
}

class FourByThreeFrames : public ::testing::TestWithParam<FourByThreeCase> {};

TEST_P(FourByThreeFrames, AreThePicturesOfOld) {
    const FourByThreeCase& c = GetParam();
    fixtures::RealDisplay rig(c.width, c.height, c.appearRate, c.seed);
    const std::int64_t last =
        std::max_element(c.frames.begin(), c.frames.end(), [](const auto& a, const auto& b) {
            return a.tick < b.tick;
        })->tick;
    std::uint64_t wholeRun = fixtures::kFrameHashStart;
    for (std::int64_t tick = 0; tick <= last; ++tick) {
        if (tick > 0) {
            for (auto n = std::count(c.clicks.begin(), c.clicks.end(), tick); n > 0; --n) {
                rig.display.click();
            }
            rig.tick();
        }
        const auto hashed = std::find_if(c.frames.begin(), c.frames.end(),
                                         [tick](const HashedTick& f) { return f.tick == tick; });
        if (!c.wholeRun && hashed == c.frames.end()) {
            continue;
        }
        const std::uint64_t hash = fixtures::frameHash(rig.runtime.frame(0));
        if (c.wholeRun) {
            wholeRun = fixtures::combineHash(wholeRun, hash);
        }
        if (hashed != c.frames.end()) {
            EXPECT_EQ(hash, hashed->hash) << "tick " << tick << ": 0x" << std::hex << hash;
        }
    }
    if (c.wholeRun) {
        EXPECT_EQ(wholeRun, *c.wholeRun) << "0x" << std::hex << wholeRun;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FourByThreeFrames,
    ::testing::Values(
        // No saucer: the sky alone through every phase change and the end of the turn.
        FourByThreeCase{"Sky1024x768",
                        1024,
                        768,
                        0,
                        1,
                        {},
                        {{0, 0xfed626bc2085cde4},
                         {1, 0x4f1dc8f6c835895e},
                         {1023, 0x2c0d91baefe9c432},
                         {1024, 0xf224e1449fea5d54},
                         {2047, 0x991693bbf686ce55},
                         {2048, 0x970a4988caee0594},
                         {3071, 0xd28f8ead24501109},
                         {3072, 0xfed626bc2085cde4},
                         {3073, 0x4f1dc8f6c835895e}},
                        std::nullopt},
        FourByThreeCase{"SaucerAndClicks800x600",
                        800,
                        600,
                        80,
                        7,
                        {5, 900, 1700},
                        {{0, 0x06eee1a34570db0e},
                         {1, 0x089aa0527b2d9be9},
                         {6, 0x8fb966f8212f99c3},
                         {799, 0x4f52086864025dc4},
                         {800, 0xa43a036eca24ca3a},
                         {1600, 0x4734dca60dd60cfd},
                         {1601, 0x8ee78e7ddac8cfaa},
                         {1750, 0x3412608864768f52},
                         {2399, 0x274622a6b77e616c},
                         {2400, 0xaca77d147705ed63},
                         {2401, 0xf5a1e2618936bc2c}},
                        std::nullopt},
        FourByThreeCase{"DoubleClickAndAFullTurn640x480",
                        640,
                        480,
                        40,
                        3,
                        {2, 3, 1000, 1000},
                        {{4, 0xd3e48579ded73dee},
                         {640, 0x4366927c2f56ae62},
                         {1001, 0xffac3a90b0784f58},
                         {1280, 0x842f34a092b85eca},
                         {1920, 0x79ec737ec318d2c6},
                         {1921, 0xe1006b92cec7bf2d}},
                        0x85d0f1511f56efdc},
        FourByThreeCase{"EveryFrameOfATurn320x240",
                        320,
                        240,
                        80,
                        11,
                        {100, 500, 700},
                        {{100, 0xebbb257b84ba81df},
                         {320, 0x3f56810b85f8dc55},
                         {640, 0xddb154945ebd3f15},
                         {959, 0xcc4d533d9a79a025},
                         {960, 0x57e07b3d4572e300},
                         {965, 0x0599ad414ba7ff01}},
                        0x1c70af910bc01d3a}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirenza
