#pragma once

#include <cstdint>

namespace mirenza {

// What the saucer is doing. Hidden, it drifts about unseen until a random draw lets it grow;
// it then roams until another draw makes it shrink back into hiding. Off is for a rate that
// keeps it away for good.
enum class SaucerPhase : std::int32_t {
    Off,
    Hidden,
    Growing,
    Roaming,
    Shrinking,
};

struct SaucerState {
    // Top-left corner of the saucer's drawing rectangle, in screen pixels.
    std::int32_t x = 0, y = 0;
    // Drawn size in pixels; width and height are always equal, from -5 to 125. A negative size
    // draws the saucer mirrored, up and left of the corner.
    std::int32_t width = 0, height = 0;
    // Sprite frame, 0 to 3: which colours the lights show.
    std::int32_t frame = 0;
    SaucerPhase phase = SaucerPhase::Off;
};

}  // namespace mirenza
