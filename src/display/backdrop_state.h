#pragma once

#include <cstdint>

namespace mirenza {

// Where the scrolling sky stands.
struct BackdropState {
    // Divider that decides when the view moves on; 0 between frames.
    std::int32_t scrollTick = 0;
    // Left edge of the view in the current phase surface, 0 to one less than the screen width.
    std::int32_t scrollOffset = 0;
    // Which third of the panorama the current phase surface holds: 1, 2 or 3 (0 before set-up).
    std::int32_t panoramaPhase = 0;
    // 0 while the star sky shows, -1 while the constellation sky shows.
    std::int16_t showConstellations = 0;
};

}  // namespace mirenza
