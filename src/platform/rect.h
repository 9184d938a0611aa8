#pragma once

#include <cstdint>

namespace mirenza {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its top-left corner and its extent. What a negative or zero extent means is up
// to the code that takes it: the blits mirror or draw nothing; a window is simply empty.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && y >= top && std::int64_t{x} < std::int64_t{left} + width &&
               std::int64_t{y} < std::int64_t{top} + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of `a` inside `b`; empty when they do not meet.
Rect intersection(const Rect& a, const Rect& b);
// The smallest rectangle that holds both; an empty one adds nothing.
Rect boundingUnion(const Rect& a, const Rect& b);

}  // namespace mirenza
