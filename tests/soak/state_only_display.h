#pragma once

#include <cstdint>

#include "display/advance_scroll.h"
#include "display/backdrop_state.h"
#include "display/init_saucer.h"
#include "display/saucer_behaviour.h"
#include "display/saucer_state.h"
#include "platform/checked_math.h"
#include "platform/random_source.h"

namespace mirenza::soak {

// The full-screen display's state without its surfaces: what load and prepareBackdrop leave in
// BackdropState and SaucerState, and then SaverDisplay::tick's steps in the same order, minus
// the drawing. Large screens can then run for millions of ticks without gigabytes of surfaces
// and memory-speed copies; the soak holds it against the real display at a small size.
class StateOnlyDisplay {
public:
    StateOnlyDisplay(std::int32_t screenWidthPx, std::int32_t screenHeightPx,
                     std::int32_t appearRate, RandomGenerator& random)
        : screenWidthPx_(screenWidthPx),
          screenHeightPx_(screenHeightPx),
          appearRate_(appearRate),
          random_(random) {
        initSaucer(saucer_, screenWidthPx_, screenHeightPx_, appearRate_);
        backdrop_.panoramaPhase = 1;
    }

    // Returns the catFrame the saucer would be drawn with.
    std::int32_t tick() {
        stepSaucer(saucer_, appearRate_, screenWidthPx_, screenHeightPx_, random_);
        advanceScroll(backdrop_, screenWidthPx_);
        const std::int32_t drawnFrame = saucer_.catFrame;
        saucer_.catFrame = checkedAdd(saucer_.catFrame, 1);
        return drawnFrame;
    }

    std::int32_t appearRate() const { return appearRate_; }
    const BackdropState& backdrop() const { return backdrop_; }
    const SaucerState& saucer() const { return saucer_; }

private:
    std::int32_t screenWidthPx_;
    std::int32_t screenHeightPx_;
    std::int32_t appearRate_;
    RandomGenerator& random_;
    BackdropState backdrop_;
    SaucerState saucer_;
};

}  // namespace mirenza::soak
