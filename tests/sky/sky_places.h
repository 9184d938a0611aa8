#pragma once

#include <cmath>
#include <cstdint>

#include "platform/surface.h"
#include "sky/sky_catalogue.h"
#include "sky/sky_projection.h"

namespace mirenza::fixtures {

// Where a point of the sky lies on the sky `height` rows high, worked out here from the sky's
// rule rather than by the code that draws it: declination +45 on the top edge down to -45 on the
// bottom one, a full turn four heights wide, one scale on both axes, right ascension growing to
// the left from 186 degrees at the left edge of column 0.
inline SkyPixel expectedPlace(SkyPoint at, std::int32_t height) {
    const double pixelsPerDegree = 4.0 * height / 360.0;
    const double degreesEast = std::fmod(186.0 - at.ra + 720.0, 360.0);
    return {degreesEast * pixelsPerDegree, (45.0 - at.dec) * pixelsPerDegree};
}

// A pixel's light: the sum of its three channels.
inline int lightOf(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF));
}

// The pixel of a whole turn at column `x` (any integer: the turn wraps) and row `y`.
inline std::uint32_t turnPixel(const Surface& sky, std::int64_t x, std::int32_t y) {
    const std::int64_t width = sky.width();
    return sky.row(y)[((x % width) + width) % width];
}

}  // namespace mirenza::fixtures
