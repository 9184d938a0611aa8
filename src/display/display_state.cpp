/*
 * Keeps the display's state tick by tick. tick steps the saucer, moves the view on and counts the
 * ticks, and at each multiple of kCourseTicks startCourseAfter resets the view, the saucer, its
 * threshold and the random stream. skipTo and takeUpAt reach a given tick through that same reset
 * to its course's start, followed by plain ticks.
 */
#include "display/display_state.h"

#include "display/init_saucer.h"
#include "display/saucer_behaviour.h"
#include "display/sky_view.h"
#include "platform/checked_math.h"

namespace mirenza {

namespace {

// Below every draw: the hidden saucer stays hidden.
constexpr std::int32_t kNeverAppears = -1;

}  // namespace

DisplayState::DisplayState(std::int32_t screenWidth, std::int32_t screenHeight,
                           std::int32_t appearRate)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      turnWidth_(skyTurnWidth(screenHeight)),
      saucerCourse_(screenWidth, screenHeight),
      appearRate_(appearRate) {
    appearThreshold_ =
        initSaucer(saucer_, saucerCourse_.width(), saucerCourse_.height(), appearRate);
}

void DisplayState::tick(SkyRandom& random) {
    // True for the last kWindDownTicks ticks of each course: with 36000 and 30, that is ticks_ %
    // 36000 from 35970 to 35999.
    const bool windingDown = ticks_ % kCourseTicks >= kCourseTicks - kWindDownTicks;
    const bool wasRoaming = saucer_.phase == SaucerPhase::Roaming;
    stepSaucer(saucer_, windingDown ? kNeverAppears : appearThreshold_, saucerCourse_.width(),
               saucerCourse_.height(), random);
    // Only a saucer that was roaming and still is gets forced to shrink; one that the step itself
    // turned to shrinking is left as it is.
    if (windingDown && wasRoaming && saucer_.phase == SaucerPhase::Roaming) {
        saucer_.phase = SaucerPhase::Shrinking;
    }
    drawnFrame_ = saucer_.frame;
    saucer_.frame = checkedAdd(saucer_.frame, 1);

    backdrop_.scrollOffset = checkedAdd(backdrop_.scrollOffset, 1);
    if (backdrop_.scrollOffset >= turnWidth_) {
        backdrop_.scrollOffset = 0;
    }
    ++ticks_;
    if (ticks_ % kCourseTicks == 0) {
        startCourseAfter(ticks_, random);
    }
}

void DisplayState::skipTo(std::int64_t tick, SkyRandom& random) {
    // Resets only when the tick's course starts after ticks_. From ticks_ 100, tick 40000 resets
    // at 36000 and then runs 4000 ticks, while tick 500 just runs 400 more.
    if (tick / kCourseTicks * kCourseTicks > ticks_) {
        takeUpAt(tick, random);
    }
    while (ticks_ < tick) {
        this->tick(random);
    }
}

void DisplayState::takeUpAt(std::int64_t tick, SkyRandom& random) {
    startCourseAfter(tick / kCourseTicks * kCourseTicks, random);
    while (ticks_ < tick) {
        this->tick(random);
    }
}

void DisplayState::startCourseAfter(std::int64_t tick, SkyRandom& random) {
    ticks_ = tick;
    backdrop_.scrollOffset = turnWidth_ > 0 ? static_cast<std::int32_t>(tick % turnWidth_) : 0;
    saucer_ = SaucerState{};
    appearThreshold_ =
        initSaucer(saucer_, saucerCourse_.width(), saucerCourse_.height(), appearRate_);
    random.startOver(static_cast<std::uint64_t>(tick / kCourseTicks), tick);
}

}  // namespace mirenza
