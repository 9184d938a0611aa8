/*
 * Drives stepSaucer directly on a 1024 x 768 screen, feeding it a ScriptedRandom that hands out
 * listed draws, each a value and the range it comes from. A step that decides takes three draws:
 * the x step, the y step, and a number below 1000 that both settles any change of phase and picks
 * a direction band. unused() counts scripted draws left over, and reseeds() grows by one with each
 * step. The last test runs a whole display instead, to see which frame of the sheet each tick
 * draws.
 */
#include "display/saucer_behaviour.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "display/display_fixture.h"
#include "display/init_saucer.h"

namespace mirenza {
namespace {

using fixtures::DisplayRig;
using fixtures::ScriptedRandom;

constexpr std::int32_t kW = 1024;
constexpr std::int32_t kH = 768;

// Width and height get the same size; every other field keeps its default.
SaucerState saucerAt(SaucerPhase phase, std::int32_t x, std::int32_t y, std::int32_t size) {
    SaucerState saucer;
    saucer.phase = phase;
    saucer.x = x;
    saucer.y = y;
    saucer.width = size;
    saucer.height = size;
    return saucer;
}

TEST(SaucerBehaviour, LifeCycleGrowsRoamsShrinksHidesAndComesBack) {
    SaucerState saucer;
    // Rate 40 gives 40 / 5 = 8.
    const std::int32_t threshold = initSaucer(saucer, kW, kH, 40);
    ASSERT_EQ(threshold, 8);
    ScriptedRandom random;

    // Steps until the phase is reached, checking that the height moves by sizeStep each tick and
    // that the width follows it. The 100-tick cap stops a saucer that never gets there from
    // hanging the test.
    auto countTicksUntil = [&](SaucerPhase phase, std::int32_t sizeStep) {
        int ticks = 0;
        while (saucer.phase != phase && ticks < 100) {
            const std::int32_t before = saucer.height;
            stepSaucer(saucer, threshold, kW, kH, random);
            EXPECT_EQ(saucer.height, before + sizeStep);
            EXPECT_EQ(saucer.width, saucer.height);
            ++ticks;
        }
        return ticks;
    };

    random.script({{0, 5}, {0, 5}, {8, 1000}});  // hidden: h = A appears
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.phase, SaucerPhase::Growing);
    // Growing from 5 by 10 a tick reaches 125 after 12 ticks.
    EXPECT_EQ(countTicksUntil(SaucerPhase::Roaming, 10), 12);
    EXPECT_EQ(saucer.height, 125);

    random.script({{40, 50}, {0, 50}, {5, 1000}});  // roaming: r = 5 ends it
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.phase, SaucerPhase::Shrinking);
    // The step that began shrinking left the height at 125, so 13 steps of -10 end at -5.
    EXPECT_EQ(countTicksUntil(SaucerPhase::Hidden, -10), 13);
    EXPECT_EQ(saucer.height, -5);

    random.script({{0, 5}, {0, 5}, {0, 1000}});
    stepSaucer(saucer, threshold, kW, kH, random);
    ASSERT_EQ(saucer.phase, SaucerPhase::Growing);
    // Starting from -5, it needs one tick more than the first time to reach 125.
    EXPECT_EQ(countTicksUntil(SaucerPhase::Roaming, 10), 13);
    EXPECT_EQ(random.unused(), 0u);
    // One reseed per step: the three deciding steps plus the 12, 13 and 13 size steps.
    EXPECT_EQ(random.reseeds(), 1 + 12 + 1 + 13 + 1 + 13);
}

TEST(SaucerBehaviour, DecidingDrawsChangeTheStateAndStillMove) {
    const struct {
        const char* name;
        SaucerPhase phase;
        std::int32_t dx, dy, range, decider, threshold;
        SaucerPhase nextPhase;
        std::int32_t movedX, movedY;
    } kCases[] = {
        {"roaming ends on 5", SaucerPhase::Roaming, 29, 7, 50, 5, 0, SaucerPhase::Shrinking, 29, 7},
        {"roaming goes on at 6", SaucerPhase::Roaming, 29, 7, 50, 6, 0, SaucerPhase::Roaming, 29,
         7},
        {"roaming stands still on dx 30", SaucerPhase::Roaming, 30, 7, 50, 100, 0,
         SaucerPhase::Roaming, 0, 0},
        {"ending roaming stands still on dx 50", SaucerPhase::Roaming, 50, 7, 50, 0, 0,
         SaucerPhase::Shrinking, 0, 0},
        {"hidden appears on h = A", SaucerPhase::Hidden, 3, 4, 5, 2, 2, SaucerPhase::Growing, 3, 4},
        {"hidden stays above A", SaucerPhase::Hidden, 3, 4, 5, 3, 2, SaucerPhase::Hidden, 3, 4},
        {"threshold 0 appears on 0", SaucerPhase::Hidden, 5, 5, 5, 0, 0, SaucerPhase::Growing, 5,
         5},
    };
    // Roaming ends on decider 5 or 0 but not on 6. A hidden saucer appears when the decider is at
    // most the threshold. An x draw of 30 or 50 leaves a roaming saucer where it was.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Roaming starts at full size 125 and hidden at -5, the sizes the life cycle leaves them
        // at.
        SaucerState saucer =
            saucerAt(c.phase, 300, 200, c.phase == SaucerPhase::Roaming ? 125 : -5);
        ScriptedRandom random;
        random.script({{c.dx, c.range}, {c.dy, c.range}, {c.decider, 1000}});
        stepSaucer(saucer, c.threshold, kW, kH, random);
        EXPECT_EQ(saucer.phase, c.nextPhase);
        // Band 250 or less: right and down.
        EXPECT_EQ(saucer.x, 300 + c.movedX);
        EXPECT_EQ(saucer.y, 200 + c.movedY);
        EXPECT_EQ(random.unused(), 0u);
    }
}

TEST(SaucerBehaviour, DirectionRulesInTheirOrder) {
    enum Sign { kMinus = -1, kPlus = 1 };
    const struct {
        const char* name;
        std::int32_t x, y, band;
        // The expected sign of each step; the scripted values give its size.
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
    // The bands alone give right and down up to 250, right and up to 500, left and down to 750,
    // and left and up above that. An x beyond kW - 100 or a y beyond kH - 100 sends both steps
    // negative, and this wins over a negative x or y. A negative x or y turns a hidden saucer
    // right and down. A roaming saucer instead turns only down when above the top, or only right
    // when just left of the left edge. Zero counts as on the screen.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        {
            SaucerState saucer = saucerAt(SaucerPhase::Roaming, c.x, c.y, 125);
            ScriptedRandom random;
            random.script({{10, 50}, {20, 50}, {c.band, 1000}});
            stepSaucer(saucer, 16, kW, kH, random);
            EXPECT_EQ(saucer.x, c.x + c.roamingX * 10) << "roaming";
            EXPECT_EQ(saucer.y, c.y + c.roamingY * 20) << "roaming";
        }
        {
            SaucerState saucer = saucerAt(SaucerPhase::Hidden, c.x, c.y, -5);
            ScriptedRandom random;
            random.script({{2, 5}, {3, 5}, {c.band, 1000}});
            stepSaucer(saucer, 16, kW, kH, random);
            EXPECT_EQ(saucer.x, c.x + c.hiddenX * 2) << "hidden";
            EXPECT_EQ(saucer.y, c.y + c.hiddenY * 3) << "hidden";
        }
    }
}

TEST(SaucerBehaviour, AppearingBeyondTheTopLeftStillTurnsLikeTheHiddenSaucer) {
    SaucerState saucer = saucerAt(SaucerPhase::Hidden, -10, -10, -5);
    ScriptedRandom random;
    random.script({{2, 5}, {3, 5}, {0, 1000}});
    stepSaucer(saucer, 0, kW, kH, random);
    EXPECT_EQ(saucer.phase, SaucerPhase::Growing);
    // Both coordinates move positive, -10 + 2 and -10 + 3, on the same step that starts the
    // growth.
    EXPECT_EQ(saucer.x, -8);
    EXPECT_EQ(saucer.y, -7);
}

TEST(SaucerBehaviour, OffDrawsNoNumbersAndNeverChanges) {
    SaucerState saucer;
    const std::int32_t threshold = initSaucer(saucer, kW, kH, 100);
    const SaucerState before = saucer;
    ScriptedRandom random;
    for (int tick = 0; tick < 50; ++tick) {
        // With an empty script each step still counts one reseed, 50 in all, while position and
        // size stay put.
        stepSaucer(saucer, threshold, kW, kH, random);
    }
    EXPECT_EQ(saucer.phase, SaucerPhase::Off);
    EXPECT_EQ(saucer.x, before.x);
    EXPECT_EQ(saucer.width, 0);
    EXPECT_EQ(random.reseeds(), 50);
}

// Frames cycle 0, 1, 2, 3, 0 from the first tick, seen in what each tick draws: a sheet with
// black masks and one colour per frame.
TEST(SaucerBehaviour, EachTickDrawsTheNextOfFourFrames) {
    constexpr std::uint32_t kFrameColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00};
    // Four 120 x 120 cells lie side by side along the top, each filled with its frame's colour;
    // the lower half stays 0.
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
        ASSERT_EQ(saucer.phase, SaucerPhase::Hidden);
        ASSERT_EQ(saucer.width, 5);
        // The middle pixel of the 5-pixel hidden saucer shows which cell this tick drew.
        EXPECT_EQ(rig.runtime.frame(0).pixel(saucer.x + 2, saucer.y + 2), kFrameColours[expected]);
    }
}

}  // namespace
}  // namespace mirenza
