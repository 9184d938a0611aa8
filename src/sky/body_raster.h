#pragma once

#include "platform/surface.h"
#include "sky/sky_overlay.h"

namespace mirenza {

// Draws a body over the sky, clipped to the target; `shift` moves it along the rows (a turn to
// either side for what crosses the join, or to the target's first column). A planet is a disc of
// light as a star of its magnitude is; the Moon is its lit part facing the sun and a dark disc
// that hides what lies behind the rest.
void drawBody(Surface& target, const PlacedBody& body, double shift);

inline constexpr std::uint32_t kMoonLitColour = 0xEEEAD8;
inline constexpr std::uint32_t kMoonDarkColour = 0x15171C;

}  // namespace mirenza
