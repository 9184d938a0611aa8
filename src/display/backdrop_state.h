#pragma once

#include <cstdint>

namespace mirenza {

// Where the scrolling sky stands.
struct BackdropState {
    // Left edge of the view in the sky's full turn, 0 to one less than the turn's width.
    std::int32_t scrollOffset = 0;
    bool showConstellations = false;
};

}  // namespace mirenza
