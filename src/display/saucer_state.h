#pragma once

#include <cstdint>

namespace mirenza {

// What the saucer is doing; kept in SaucerState::catState as a plain 32-bit value.
enum CatState : std::int32_t {
    kGrowing = 1,
    kRoaming = 2,
    kShrinking = 3,
    kHidden = 4,
    kOff = 5,
};

struct SaucerState {
    // Top-left corner of the saucer's drawing rectangle, in screen pixels.
    std::int32_t catX = 0, catY = 0;
    // Drawn size in pixels; width and height are always equal, from -5 to 125.
    std::int32_t catWidth = 0, catHeight = 0;
    // Sprite frame, 0 to 3.
    std::int32_t catFrame = 0;
    // One of CatState: 1 growing, 2 roaming, 3 shrinking, 4 hidden, 5 off.
    std::int32_t catState = 0;
};

}  // namespace mirenza
