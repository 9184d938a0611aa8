/*
 * Tests TickChecker and saucerOnScreen on views built by hand for a 640 x 480 screen, without
 * running a display. A table of one-rule breakages is each checked on tick 1 against a fresh
 * checker. Whole rounds of the saucer's cycle must pass, and the tests count their appearances and
 * their time off the screen. Further tests check the course restart, the off-screen limit, the
 * appearance shortfall at the end, and the pixel edges of the on-screen test.
 */
#include "soak/soak_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "display/display_state.h"

namespace mirenza::soak {
namespace {

constexpr std::int32_t kWidth = 640;
constexpr std::int32_t kHeight = 480;

// Four screen heights, 1920 ticks, matching the turn the checker derives from its height.
constexpr std::int32_t kTurn = 4 * kHeight;

// Where the view stands after a number of ticks: one pixel a tick, round a turn of the sky.
BackdropState backdropAfter(std::int64_t tick) {
    BackdropState backdrop;
    // For example, tick 1 gives offset 1 and tick 1921 gives 1 again.
    backdrop.scrollOffset = static_cast<std::int32_t>(tick % kTurn);
    return backdrop;
}

SaucerState saucerAt(std::int32_t x, std::int32_t y, std::int32_t size, SaucerPhase phase) {
    // The size sets both width and height, and the frame is 0.
    return SaucerState{x, y, size, size, 0, phase};
}

// The first tick of a freshly loaded display whose hidden saucer has not moved.
TickView firstTick() {
    // This view passes every rule, since the checker starts as hidden at size 5. The phase and
    // size are unchanged, offset 1 equals 1 % 1920, and (320, 160) lies on the screen.
    return TickView{1, backdropAfter(1), saucerAt(320, 160, 5, SaucerPhase::Hidden), 0};
}

// what also becomes the test's name. breakIt alters the passing first tick. reported is the
// fragment the failure message must contain.
struct BrokenTick {
    const char* what;
    std::function<void(TickView&)> breakIt;
    const char* reported;
};

class TickCheckerReports : public ::testing::TestWithParam<BrokenTick> {};

TEST_P(TickCheckerReports, TheBrokenRuleWithTheTickAndTheState) {
    TickView view = firstTick();
    GetParam().breakIt(view);
    TickChecker checker(kWidth, kHeight);
    const auto broken = checker.check(view);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find(GetParam().reported), std::string::npos) << *broken;
    EXPECT_NE(broken->find("tick 1:"), std::string::npos) << *broken;
    // The failure appends the whole description of the broken view, so the message carries the
    // very values that were checked.
    EXPECT_NE(broken->find(describe(view)), std::string::npos) << *broken;
}

// The checker reports only the first broken rule, so each case breaks one rule and leaves the
// others holding. Offset 641 lies inside the turn but is not 1. Size 10 is not 5 more than a
// multiple of 10. Roaming straight after hidden skips growing. A growing saucer at 15 after a
// hidden one fails, because the size changes only on the tick after growing begins.
INSTANTIATE_TEST_SUITE_P(
    Rules, TickCheckerReports,
    ::testing::Values(
        BrokenTick{"offset at the turn", [](TickView& v) { v.backdrop.scrollOffset = kTurn; },
                   "scrollOffset outside"},
        BrokenTick{"negative offset", [](TickView& v) { v.backdrop.scrollOffset = -1; },
                   "scrollOffset outside"},
        BrokenTick{"offset that did not move", [](TickView& v) { v.backdrop.scrollOffset = 0; },
                   "one pixel a tick"},
        BrokenTick{"offset a screen width on",
                   [](TickView& v) { v.backdrop.scrollOffset = kWidth + 1; }, "one pixel a tick"},
        BrokenTick{"width and height differ", [](TickView& v) { v.saucer.height = 15; },
                   "width differs"},
        BrokenTick{"size off the steps",
                   [](TickView& v) { v.saucer = saucerAt(320, 160, 10, SaucerPhase::Hidden); },
                   "size cycle"},
        BrokenTick{"size past full",
                   [](TickView& v) { v.saucer = saucerAt(320, 160, 135, SaucerPhase::Hidden); },
                   "size cycle"},
        BrokenTick{"size below -5",
                   [](TickView& v) { v.saucer = saucerAt(320, 160, -15, SaucerPhase::Hidden); },
                   "size cycle"},
        BrokenTick{"frame 4 drawn", [](TickView& v) { v.drawnFrame = 4; }, "sprite frame outside"},
        BrokenTick{"frame -1 drawn", [](TickView& v) { v.drawnFrame = -1; },
                   "sprite frame outside"},
        BrokenTick{"saucer off", [](TickView& v) { v.saucer.phase = SaucerPhase::Off; },
                   "left the cycle"},
        BrokenTick{"unknown phase",
                   [](TickView& v) { v.saucer.phase = static_cast<SaucerPhase>(9); },
                   "left the cycle"},
        BrokenTick{"hidden straight to roaming",
                   [](TickView& v) { v.saucer.phase = SaucerPhase::Roaming; }, "phase skipped"},
        BrokenTick{"grew while hidden",
                   [](TickView& v) { v.saucer = saucerAt(320, 160, 15, SaucerPhase::Growing); },
                   "size changed"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "frame -1 drawn" becomes
        // "frame__1_drawn".
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// One round of the cycle at a fixed place: hidden at hiddenSize, growing from there to 125,
// roaming, shrinking to -5, hidden. Calls visit with each tick's view.
void oneRound(std::int64_t& tick, std::int32_t x, std::int32_t y, std::int32_t hiddenSize,
              const std::function<void(const TickView&)>& visit) {
    const auto step = [&](std::int32_t size, SaucerPhase phase) {
        // The tick advances before the view is built. The drawn frame (tick - 1) % 4 therefore
        // stays within 0 to 3.
        ++tick;
        visit(TickView{tick, backdropAfter(tick), saucerAt(x, y, size, phase),
                       static_cast<std::int32_t>((tick - 1) % 4)});
    };
    step(hiddenSize, SaucerPhase::Hidden);
    // The size stays put on this tick. The step is taken from the phase the previous tick left,
    // and that phase was hidden.
    step(hiddenSize, SaucerPhase::Growing);
    for (std::int32_t size = hiddenSize + 10; size < 125; size += 10) {
        step(size, SaucerPhase::Growing);
    }
    // The last growing tick at 115 adds 10 to reach 125. A hiddenSize of 5 gives 29 ticks a round,
    // and -5 gives 30.
    step(125, SaucerPhase::Roaming);
    step(125, SaucerPhase::Roaming);
    step(125, SaucerPhase::Shrinking);
    for (std::int32_t size = 115; size > -5; size -= 10) {
        step(size, SaucerPhase::Shrinking);
    }
    // Shrinking from 5 takes 10 off, which leaves -5, the size the next round must start from.
    step(-5, SaucerPhase::Hidden);
}

TEST(TickChecker, PassesRoundsOfTheCycleAndCountsAppearancesOnTheScreen) {
    TickChecker checker(kWidth, kHeight);
    std::int64_t tick = 0;
    const auto expectPass = [&](const TickView& view) {
        const auto broken = checker.check(view);
        // Google Test builds the message after << only when the expectation fails, so *broken is
        // read only when a rule was broken.
        EXPECT_FALSE(broken.has_value()) << *broken;
    };
    oneRound(tick, 320, 160, 5, expectPass);
    // This round appears off the screen.
    oneRound(tick, -400, 160, -5, expectPass);
    EXPECT_EQ(checker.appearances(), 1);
    EXPECT_GT(checker.longestOffScreen(), 20);
}

// The course starts over as the set-up begins it, and only after an end that hid the saucer.
TEST(TickChecker, ChecksEveryStartOfTheCourse) {
    // Every later rule is skipped on a tick that is a multiple of kCourseTicks. Only the previous
    // phase and the restart state are checked there.
    const TickView courseStart{kCourseTicks, backdropAfter(kCourseTicks),
                               saucerAt(320, 160, 5, SaucerPhase::Hidden), 3};
    TickChecker afterHidden(kWidth, kHeight);
    EXPECT_EQ(afterHidden.check(courseStart), std::nullopt);

    TickChecker afterAppearing(kWidth, kHeight);
    TickView appearing = firstTick();
    // Hidden to growing at size 5 is a legal step, so the checker accepts it and remembers growing
    // as the previous phase.
    appearing.saucer.phase = SaucerPhase::Growing;
    ASSERT_EQ(afterAppearing.check(appearing), std::nullopt);
    const auto shown = afterAppearing.check(courseStart);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->find("ended with the saucer growing"), std::string::npos) << *shown;

    TickChecker elsewhere(kWidth, kHeight);
    TickView growing = courseStart;
    // A fresh checker does remember hidden, but at a restart the saucer must be hidden at size 5,
    // whatever step would otherwise be legal.
    growing.saucer = saucerAt(320, 160, 15, SaucerPhase::Growing);
    const auto otherwise = elsewhere.check(growing);
    ASSERT_TRUE(otherwise.has_value());
    EXPECT_NE(otherwise->find("began otherwise"), std::string::npos) << *otherwise;
}

TEST(TickChecker, ReportsASaucerThatStaysOffTheScreenTooLong) {
    TickChecker checker(kWidth, kHeight);
    for (std::int64_t tick = 1; tick <= kOffScreenLimit; ++tick) {
        // At x -100 the size-5 saucer covers -100 to -95. Phase and size never change, so only the
        // off-screen count grows.
        const TickView view{tick, backdropAfter(tick), saucerAt(-100, 160, 5, SaucerPhase::Hidden),
                            0};
        ASSERT_FALSE(checker.check(view).has_value()) << "tick " << tick;
    }
    // Reaching exactly the limit is allowed, since only a count above it fails.
    EXPECT_EQ(checker.longestOffScreen(), kOffScreenLimit);
    const std::int64_t tick = kOffScreenLimit + 1;
    const auto broken = checker.check(
        TickView{tick, backdropAfter(tick), saucerAt(-100, 160, 5, SaucerPhase::Hidden), 0});
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("off the screen"), std::string::npos) << *broken;
}

TEST(TickChecker, ReportsTooFewAppearancesForTheRunsLength) {
    TickChecker checker(kWidth, kHeight);
    // The least count is ticks / (4 * 269). For 1000 ticks that is 0, so no appearance is needed;
    // for 100000 it is 92, which an unused checker's 0 misses.
    EXPECT_FALSE(checker.finish(1000).has_value());
    const auto broken = checker.finish(100'000);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("appeared on the screen 0 times"), std::string::npos) << *broken;
}

struct Placement {
    // size gives both width and height.
    std::int32_t x, y, size;
    bool onScreen;
};

class SaucerOnScreen : public ::testing::TestWithParam<Placement> {};

TEST_P(SaucerOnScreen, WhenAnyPixelOfItsRectangleIs) {
    const Placement p = GetParam();
    EXPECT_EQ(saucerOnScreen(saucerAt(p.x, p.y, p.size, SaucerPhase::Roaming), kWidth, kHeight),
              p.onScreen);
}

// With size 125 at x -125, the pixels run from -125 up to 0, not reaching 0, so the saucer is off.
// At -124 it reaches column 0. A mirrored size of -5 at x 645 covers 640 to 645, off the screen,
// while at 644 it covers column 639.
INSTANTIATE_TEST_SUITE_P(
    Edges, SaucerOnScreen,
    ::testing::Values(Placement{-125, 100, 125, false}, Placement{-124, 100, 125, true},
                      Placement{kWidth - 1, 100, 125, true}, Placement{kWidth, 100, 125, false},
                      Placement{100, -125, 125, false}, Placement{100, -124, 125, true},
                      Placement{100, kHeight - 1, 125, true}, Placement{100, kHeight, 125, false},
                      // A mirrored saucer covers the pixels before its corner.
                      Placement{0, 100, -5, false}, Placement{1, 100, -5, true},
                      Placement{kWidth + 5, 100, -5, false}, Placement{kWidth + 4, 100, -5, true},
                      Placement{100, 0, -5, false}, Placement{100, kHeight + 4, -5, true}));

}  // namespace
}  // namespace mirenza::soak
