#pragma once

#include <cstdint>

namespace mirenza {

// The screen on which the saucer runs its course, and how that course shows on the real one.
// Up to the height the sky was first drawn at (768 rows) the course is the screen itself. A
// taller screen shows the sky larger, and the saucer keeps to the sky's scale: its course is a
// screen of 768 rows, as wide as the real one in proportion, and every place and length of it
// shows H / 768 times larger. The saucer then moves, grows and turns at the edges exactly as it
// does on a screen of 768 rows.
class SaucerCourse {
public:
    SaucerCourse() = default;
    SaucerCourse(std::int32_t screenWidth, std::int32_t screenHeight);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    // Whether the course shows larger than it is, on a screen taller than 768 rows.
    bool enlarged() const { return screenHeight_ > height_; }
    // A place or a length on the course in screen pixels, rounded half to even.
    std::int32_t toScreen(std::int32_t onCourse) const;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t screenHeight_ = 0;
};

}  // namespace mirenza
