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

// The sizes the saucer's course gives it: the smallest while hidden (its mirror, once it has
// shrunk), growing and shrinking by a step at a time up to the largest, at which it roams.
inline constexpr std::int32_t kSaucerSmallestSize = 5;
inline constexpr std::int32_t kSaucerSizeStep = 10;
inline constexpr std::int32_t kSaucerLargestSize = 125;

struct SaucerState {
    // Top-left corner of the saucer's drawing rectangle, in pixels of its course (SaucerCourse:
    // the screen itself up to 768 rows).
    std::int32_t x = 0, y = 0;
    // Drawn size in pixels of the course; width and height are always equal, from -5 to 125. A
    // negative size draws the saucer mirrored, up and left of the corner.
    std::int32_t width = 0, height = 0;
    // Sprite frame, 0 to 3: which colours the lights show.
    std::int32_t frame = 0;
    SaucerPhase phase = SaucerPhase::Off;
};

}  // namespace mirenza
