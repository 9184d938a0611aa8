#pragma once

#include <cstdint>

namespace mirenza {

// Where the scrolling sky stands.
struct BackdropState {
    // Left edge of the view in the current phase, 0 to one less than the screen width.
    std::int32_t scrollOffset = 0;
    // Which part of the panorama the current phase holds: 1, 2 or 3.
    std::int32_t panoramaPhase = 1;
    bool showConstellations = false;
};

}  // namespace mirenza
