#pragma once

#include <cstdint>

#include "display/backdrop_state.h"
#include "display/saucer_course.h"
#include "display/saucer_state.h"
#include "display/sky_random.h"

namespace mirenza {

// The saucer's course starts over every hour of ticks: the state after every kCourseTicks-th
// tick is the state of a new sky scrolled on by that many ticks, and the random numbers go on as
// a stream of the seed of their own for each course. So the state at any tick follows from at
// most one course's ticks, and a saver that joins a sky, however long it has run, catches up in
// milliseconds. In the last kWindDownTicks ticks of a course the saucer appears no more, and a
// roaming saucer shrinks away, so that the new course begins with the saucer hidden and the sky
// shows no jump.
inline constexpr std::int64_t kCourseTicks = 36'000;
// A saucer that has just begun to grow takes 13 ticks to its full size, one to turn and 13 to
// shrink away.
inline constexpr std::int64_t kWindDownTicks = 30;

// The full-screen display's state without any pictures: where the view of the sky stands,
// which sky shows and what the saucer does. The display draws from it; the soak steps it alone
// through millions of ticks of screens too large to draw that often.
class DisplayState {
public:
    DisplayState() = default;
    // The view at the start of phase 1 of the star sky, the saucer at its start point on its
    // course and appearing as the rate says.
    DisplayState(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t appearRate);

    // One tick up to the drawing: the saucer's step, then the view one pixel on, back to the
    // start after a full turn of the sky; the saucer's lights move on for the next tick. The
    // last tick of a course starts the next one.
    void tick(SkyRandom& random);
    // The state after tick `tick`, without drawing, as a saver has it that joins a sky which
    // others started earlier: from the start of the course that holds the tick. Ticks already
    // run are not run again.
    void skipTo(std::int64_t tick, SkyRandom& random);
    // The state after tick `tick` from the start of the course that holds it, whatever ran
    // before: as a sky of this size has it there, for a saver whose screen took another size.
    void takeUpAt(std::int64_t tick, SkyRandom& random);
    // The ticks run since the start.
    std::int64_t ticks() const { return ticks_; }
    // Shows the other sky from the next frame on.
    void swapSky() { backdrop_.showConstellations = !backdrop_.showConstellations; }

    std::int32_t screenWidth() const { return screenWidth_; }
    std::int32_t screenHeight() const { return screenHeight_; }
    // The columns of one full turn of the sky, after which the view is where it began.
    std::int32_t turnWidth() const { return turnWidth_; }
    std::int32_t appearThreshold() const { return appearThreshold_; }
    // Where the saucer runs: the screen itself up to 768 rows, a screen of 768 rows above.
    const SaucerCourse& saucerCourse() const { return saucerCourse_; }
    const BackdropState& backdrop() const { return backdrop_; }
    // The saucer in pixels of its course.
    const SaucerState& saucer() const { return saucer_; }
    // The sprite frame the last tick drew the saucer with, 0 to 3.
    std::int32_t drawnFrame() const { return drawnFrame_; }

private:
    // The state after tick `tick`, the last of a course (or 0): the view where that many ticks
    // put it, the saucer as the set-up leaves it, the random numbers as that course's stream.
    void startCourseAfter(std::int64_t tick, SkyRandom& random);

    std::int32_t screenWidth_ = 0;
    std::int32_t screenHeight_ = 0;
    std::int32_t turnWidth_ = 0;
    SaucerCourse saucerCourse_;
    std::int32_t appearRate_ = 0;
    std::int32_t appearThreshold_ = 0;
    BackdropState backdrop_;
    SaucerState saucer_;
    std::int32_t drawnFrame_ = 0;
    std::int64_t ticks_ = 0;
};

}  // namespace mirenza
