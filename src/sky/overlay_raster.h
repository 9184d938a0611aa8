#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "sky/sky_projection.h"

namespace mirenza {

// Antialiased strokes over a picture: each pixel takes the colour by the share of it the stroke
// covers, judged from the distance of its centre to the stroke's middle line. Whatever lies
// outside the target is clipped.

// A colour between `under` (share 0) and `over` (share 1), each channel rounded.
std::uint32_t mixColour(std::uint32_t under, std::uint32_t over, double share);

// A straight stroke of `width` with square ends that reach width / 2 past its end points.
void blendSegment(Surface& target, SkyPixel from, SkyPixel to, double width, std::uint32_t colour);

// A circle of `radius` drawn with a stroke of `width`.
void blendRing(Surface& target, SkyPixel centre, double radius, double width, std::uint32_t colour);

}  // namespace mirenza
