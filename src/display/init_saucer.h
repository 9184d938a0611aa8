#pragma once

#include <cstdint>

#include "display/saucer_state.h"

namespace mirenza {

// Puts the saucer at its start point (half the screen width, a third of the height), hidden at
// size 5, and returns the threshold that the hidden saucer compares a random number with every
// tick (0 to 16 for a rate of 1 to 80). A rate that keeps the saucer away switches it off, with
// no size, and gives the threshold 0.
std::int32_t initSaucer(SaucerState& saucer, std::int32_t screenWidth, std::int32_t screenHeight,
                        std::int32_t appearRate);

}  // namespace mirenza
