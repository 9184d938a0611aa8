#pragma once

#include <cstdint>

#include "display/saucer_state.h"

namespace mirenza {

// Puts the saucer at its start point (half the screen width, a third of the height) with no
// size, and turns the appearance rate (1 to 80) into the threshold the hidden state compares
// with a random number every tick (0 to 16), replacing appearRate in place. A rate of 0, or
// one outside 0..80, switches the saucer off and leaves appearRate at 0.
void initSaucer(SaucerState& saucer, std::int32_t screenWidthPx, std::int32_t screenHeightPx,
                std::int32_t& appearRate);

}  // namespace mirenza
