#pragma once

#include <cstdint>

#include "display/saucer_state.h"
#include "platform/random_source.h"

namespace mirenza {

// One tick of the saucer's state machine, up to but not including the drawing: reseeds the
// random source, wraps the frame counter, then grows, roams, shrinks or drifts hidden by
// catState. appearThreshold is what initSaucer left in appearRate (0 to 16). The caller draws
// the saucer and then advances catFrame.
void stepSaucer(SaucerState& saucer, std::int32_t appearThreshold, std::int32_t screenWidthPx,
                std::int32_t screenHeightPx, RandomGenerator& random);

}  // namespace mirenza
