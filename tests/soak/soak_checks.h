#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/backdrop_state.h"
#include "display/saucer_course.h"
#include "display/saucer_state.h"

namespace mirenza::soak {

// What one tick of the display left behind, as the soak sees it.
struct TickView {
    std::int64_t tick;  // 1 for the first tick
    BackdropState backdrop;
    SaucerState saucer;
    std::int32_t drawnFrame;  // the sprite frame the tick drew the saucer with
};

// The most consecutive ticks the saucer may spend entirely off the screen. It cannot leave past
// the right or the bottom edge: 100 pixels short of them it turns back. Past the top and the
// left edge it turns so that, near the top-left corner, the roaming saucer goes left while above
// the top and right while left of the edge: along x a random walk without drift, which only the
// end of roaming (5.5 in 1000 each tick) stops. Hidden, it heads right and down at 0 to 5
// pixels a tick, but it often appears again (16.5 in 1000 each tick) before it is back, and
// roams off once more, so an excursion can last thousands of ticks. Each further 500 ticks is
// about 3.5 times less likely (the longest in 150 million ticks of the state machine at
// 640 x 480 was 4378), so 10000 ticks, about 17 minutes at 10 ticks a second, leaves a sound
// million-tick run a chance far below one in a million of tripping, while a saucer that no
// longer turns back at an edge trips it for certain.
constexpr std::int64_t kOffScreenLimit = 10'000;

// Describes the state in one line, for failure messages.
std::string describe(const TickView& view);

// True when any pixel of the saucer's drawing rectangle lies on the screen. A negative size
// draws the rectangle on the other side of the corner, as stretchBlt mirrors.
bool saucerOnScreen(const SaucerState& saucer, std::int32_t screenWidth, std::int32_t screenHeight);

// The rules every tick of a display with the saucer switched on must keep, checked one tick at
// a time after a start from a freshly loaded display (view at offset 0 of phase 1, saucer
// hidden). Also counts the saucer's appearances and how long it stays off the screen.
// Checking allocates nothing unless a rule is broken, so the soak's memory figures stay clean.
class TickChecker {
public:
    TickChecker(std::int32_t screenWidth, std::int32_t screenHeight);

    // The first broken rule, naming the tick and the state; nothing when every rule holds.
    std::optional<std::string> check(const TickView& view);
    // After the last tick: the saucer has come onto the screen often enough for the run's
    // length. Nothing when it has.
    std::optional<std::string> finish(std::int64_t ticks) const;

    // How often the saucer began to grow on the screen.
    std::int64_t appearances() const { return appearances_; }
    // The most consecutive ticks the saucer spent entirely off the screen.
    std::int64_t longestOffScreen() const { return longestOffScreen_; }

private:
    std::optional<std::string> checkBackdrop(const TickView& view) const;
    std::optional<std::string> checkSaucer(const TickView& view) const;
    std::optional<std::string> trackOffScreen(const TickView& view);

    std::int32_t height_;
    // The saucer's positions are on its course, a screen of 768 rows above that height.
    SaucerCourse course_;
    SaucerState previous_;
    std::int64_t offScreen_ = 0;
    std::int64_t longestOffScreen_ = 0;
    std::int64_t appearances_ = 0;
};

}  // namespace mirenza::soak
