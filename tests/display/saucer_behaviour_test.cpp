#include "display/saucer_behaviour.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "display/display_fixture.h"
#include "display/init_saucer.h"

namespace mirenza {
namespace {

using testing::DisplayRig;
using testing::ScriptedRandom;

constexpr std::int32_t kW = 1024;
constexpr std::int32_t kH = 768;

SaucerState saucerAt(std::int32_t state, std::int32_t x, std::int32_t y, std::int32_t size) {
    SaucerState saucer;
    saucer.catState = state;
    saucer.catX = x;
    saucer.catY = y;
    saucer.catWidth = size;
    saucer.catHeight = size;
    return saucer;
}

TEST(SaucerBehaviour, LifeCycleGrowsRoamsShrinksHidesAndComesBack) {
    SaucerState saucer;
    std::int32_t threshold = 40;
    initSaucer(saucer, kW, kH, threshold);
    ASSERT_EQ(threshold, 8);
    ScriptedRandom random;

    auto countTicksUntil = [&](std::int32_t state, std::int32_t sizeStep) {
        int ticks = 0;
        while (saucer.catState != state && ticks < 100) {
            const std::int32_t before = saucer.catHeight;
            stepSaucer(saucer, threshold, kW, kH, random);
            EXPECT_EQ(saucer.catHeight, before + sizeStep);
            EXPECT_EQ(saucer.catWidth, saucer.catHeight);
            ++ticks;
        }
        return ticks;
    };

    random.script({{0, 5}, {0, 5}, {8, 1000}});  // hidden: h = A appears
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.catState, kGrowing);
    EXPECT_EQ(countTicksUntil(kRoaming, 10), 12);
    EXPECT_EQ(saucer.catHeight, 125);

    random.script({{40, 50}, {0, 50}, {5, 1000}});  // roaming: r = 5 ends it
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.catState, kShrinking);
    EXPECT_EQ(countTicksUntil(kHidden, -10), 13);
    EXPECT_EQ(saucer.catHeight, -5);

    random.script({{0, 5}, {0, 5}, {0, 1000}});
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.catState, kGrowing);
    EXPECT_EQ(countTicksUntil(kRoaming, 10), 13);
    EXPECT_EQ(random.unused(), 0u);
    EXPECT_EQ(random.reseeds(), 1 + 12 + 1 + 13 + 1 + 13);
}

TEST(SaucerBehaviour, DecidingDrawsChangeTheStateAndStillMove) {
    const struct {
        const char* name;
        std::int32_t state, dx, dy, range, decider, threshold;
        std::int32_t nextState, movedX, movedY;
    } kCases[] = {
        {"roaming ends on 5", kRoaming, 29, 7, 50, 5, 0, kShrinking, 29, 7},
        {"roaming goes on at 6", kRoaming, 29, 7, 50, 6, 0, kRoaming, 29, 7},
        {"roaming stands still on dx 30", kRoaming, 30, 7, 50, 100, 0, kRoaming, 0, 0},
        {"ending roaming stands still on dx 50", kRoaming, 50, 7, 50, 0, 0, kShrinking, 0, 0},
        {"hidden appears on h = A", kHidden, 3, 4, 5, 2, 2, kGrowing, 3, 4},
        {"hidden stays above A", kHidden, 3, 4, 5, 3, 2, kHidden, 3, 4},
        {"threshold 0 appears on 0", kHidden, 5, 5, 5, 0, 0, kGrowing, 5, 5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SaucerState saucer = saucerAt(c.state, 300, 200, c.state == kRoaming ? 125 : -5);
        ScriptedRandom random;
        random.script({{c.dx, c.range}, {c.dy, c.range}, {c.decider, 1000}});
        stepSaucer(saucer, c.threshold, kW, kH, random);
        EXPECT_EQ(saucer.catState, c.nextState);
        // Band 250 or less: right and down.
        EXPECT_EQ(saucer.catX, 300 + c.movedX);
        EXPECT_EQ(saucer.catY, 200 + c.movedY);
        EXPECT_EQ(random.unused(), 0u);
    }
}

TEST(SaucerBehaviour, DirectionRulesInTheirOrder) {
    enum Sign { kMinus = -1, kPlus = 1 };
    const struct {
        const char* name;
        std::int32_t x, y, band;
        Sign roamingX, roamingY, hiddenX, hiddenY;
    } kCases[] = {
        {"below the bottom margin", 500, kH - 99, 100, kMinus, kMinus, kMinus, kMinus},
        {"right of the right margin, above the top", kW - 99, -40, 100, kMinus, kMinus, kMinus,
         kMinus},
        {"below the bottom margin, left of the left", -20, kH - 99, 600, kMinus, kMinus, kMinus,
         kMinus},
        {"above the top", 500, -1, 800, kMinus, kPlus, kPlus, kPlus},
        {"left of the left", -1, 300, 800, kPlus, kMinus, kPlus, kPlus},
        {"above and left", -30, -30, 800, kMinus, kPlus, kPlus, kPlus},
        {"on the margins", kW - 100, kH - 100, 100, kPlus, kPlus, kPlus, kPlus},
        {"on the top-left corner", 0, 0, 800, kMinus, kMinus, kMinus, kMinus},
        {"band 751", 500, 300, 751, kMinus, kMinus, kMinus, kMinus},
        {"band 750", 500, 300, 750, kMinus, kPlus, kMinus, kPlus},
        {"band 501", 500, 300, 501, kMinus, kPlus, kMinus, kPlus},
        {"band 500", 500, 300, 500, kPlus, kMinus, kPlus, kMinus},
        {"band 251", 500, 300, 251, kPlus, kMinus, kPlus, kMinus},
        {"band 250", 500, 300, 250, kPlus, kPlus, kPlus, kPlus},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        {
            SaucerState saucer = saucerAt(kRoaming, c.x, c.y, 125);
            ScriptedRandom random;
            random.script({{10, 50}, {20, 50}, {c.band, 1000}});
            stepSaucer(saucer, 16, kW, kH, random);
            EXPECT_EQ(saucer.catX, c.x + c.roamingX * 10) << "roaming";
            EXPECT_EQ(saucer.catY, c.y + c.roamingY * 20) << "roaming";
        }
        {
            SaucerState saucer = saucerAt(kHidden, c.x, c.y, -5);
            ScriptedRandom random;
            random.script({{2, 5}, {3, 5}, {c.band, 1000}});
            stepSaucer(saucer, 16, kW, kH, random);
            EXPECT_EQ(saucer.catX, c.x + c.hiddenX * 2) << "hidden";
            EXPECT_EQ(saucer.catY, c.y + c.hiddenY * 3) << "hidden";
        }
    }
}

TEST(SaucerBehaviour, AppearingBeyondTheTopLeftStillTurnsLikeTheHiddenSaucer) {
    SaucerState saucer = saucerAt(kHidden, -10, -10, -5);
    ScriptedRandom random;
    random.script({{2, 5}, {3, 5}, {0, 1000}});
    stepSaucer(saucer, 0, kW, kH, random);
    EXPECT_EQ(saucer.catState, kGrowing);
    EXPECT_EQ(saucer.catX, -8);
    EXPECT_EQ(saucer.catY, -7);
}

TEST(SaucerBehaviour, OffDrawsNoNumbersAndNeverChanges) {
    SaucerState saucer;
    std::int32_t rate = 100;
    initSaucer(saucer, kW, kH, rate);
    const SaucerState before = saucer;
    ScriptedRandom random;
    for (int tick = 0; tick < 50; ++tick) {
        stepSaucer(saucer, rate, kW, kH, random);
    }
    EXPECT_EQ(saucer.catState, kOff);
    EXPECT_EQ(saucer.catX, before.catX);
    EXPECT_EQ(saucer.catWidth, 0);
    EXPECT_EQ(random.reseeds(), 50);
}

// Frames cycle 0, 1, 2, 3, 0 from the first tick, seen in what each tick draws: a sheet with
// black masks and one colour per frame.
TEST(SaucerBehaviour, EachTickDrawsTheNextOfFourFrames) {
    constexpr std::uint32_t kFrameColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00};
    Surface sheet(480, 240, 0);
    for (std::int32_t frame = 0; frame < 4; ++frame) {
        for (std::int32_t y = 0; y < 120; ++y) {
            for (std::int32_t x = 0; x < 120; ++x) {
                sheet.setPixel(120 * frame + x, y, kFrameColours[frame]);
            }
        }
    }
    DisplayRig rig(640, 480, std::move(sheet), 1);
    for (std::int32_t expected : {0, 1, 2, 3, 0, 1}) {
        rig.display.tick();
        const SaucerState& saucer = rig.display.saucer();
        ASSERT_EQ(saucer.catState, kHidden);
        ASSERT_EQ(saucer.catWidth, 5);
        EXPECT_EQ(rig.display.picBack().pixel(saucer.catX + 2, saucer.catY + 2),
                  kFrameColours[expected]);
    }
}

}  // namespace
}  // namespace mirenza
