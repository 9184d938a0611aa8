#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mirenza {

// Where a display's two skies come from: drawn for the height they are shown at, any range of
// columns at a time.
class SkySource {
public:
    virtual ~SkySource() = default;
    // Fills `target` with the star sky, or the constellation sky, target.height() rows high (a
    // full turn is four times as wide), its columns from `firstColumn` (0 to the turn's width -
    // 1) on, wrapping at the end of the turn. The target is at most a turn wide.
    virtual void drawSky(Surface& target, std::int32_t firstColumn, bool constellations) const = 0;
};

}  // namespace mirenza
