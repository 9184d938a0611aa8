#pragma once

#include <cstdint>

#include "display/backdrop_state.h"
#include "display/saucer_course.h"
#include "display/saucer_state.h"
#include "platform/random_source.h"

namespace mirenza {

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
    // start after a full turn of the sky; the saucer's lights move on for the next tick.
    void tick(RandomGenerator& random);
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
    std::int32_t screenWidth_ = 0;
    std::int32_t screenHeight_ = 0;
    std::int32_t turnWidth_ = 0;
    SaucerCourse saucerCourse_;
    std::int32_t appearThreshold_ = 0;
    BackdropState backdrop_;
    SaucerState saucer_;
    std::int32_t drawnFrame_ = 0;
};

}  // namespace mirenza
