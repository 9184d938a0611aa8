#pragma once

#include <cstdint>

#include "display/backdrop_state.h"
#include "platform/checked_math.h"

namespace mirenza {

// The scroll's part of a tick, apart from the drawing so that the state can be stepped without
// any surfaces. Moves the view on and, once it has gone a screen width, puts it at the start of
// the next phase. Returns true when the phase changed: the caller then brings that phase's
// surface in.
inline bool advanceScroll(BackdropState& backdrop, std::int32_t screenWidthPx) {
    backdrop.scrollTick = checkedAdd(backdrop.scrollTick, 1);
    if (backdrop.scrollTick == 1) {
        backdrop.scrollTick = 0;
        backdrop.scrollOffset = checkedAdd(backdrop.scrollOffset, 1);
    }
    // After a screen width the view stands where the next phase begins, so changing phase
    // there keeps the sky moving by one pixel and the view inside the phase surface.
    if (backdrop.scrollOffset < screenWidthPx) {
        return false;
    }
    backdrop.scrollOffset = 0;
    const std::int32_t phase = backdrop.panoramaPhase;
    if (phase < 1 || phase > 3) {
        return false;
    }
    backdrop.panoramaPhase = phase % 3 + 1;
    return true;
}

}  // namespace mirenza
