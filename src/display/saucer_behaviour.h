#pragma once

#include <cstdint>

#include "display/saucer_state.h"
#include "platform/random_source.h"

namespace mirenza {

// One tick of the saucer's state machine, up to but not including the drawing: reseeds the
// random source, wraps the frame counter, then grows, roams, shrinks or drifts hidden by
// its phase. appearThreshold is what initSaucer returned (0 to 16). The caller draws the saucer
// and then advances its frame.
void stepSaucer(SaucerState& saucer, std::int32_t appearThreshold, std::int32_t screenWidth,
                std::int32_t screenHeight, RandomGenerator& random);

}  // namespace mirenza
