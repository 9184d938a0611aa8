#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "display/saucer_course.h"
#include "platform/pictures.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// How a frame gets the saucer, from the pictures that the display keeps for it.
class SaucerDrawing {
public:
    virtual ~SaucerDrawing() = default;

    // Draws sprite frame `spriteFrame` (0 to 3) of the saucer over the frame, in the rectangle
    // `onCourse` given in pixels of the saucer's course: a size of 0 draws nothing, a negative
    // one mirrors the saucer along that axis, up or left of the corner. The frame's top-left
    // pixel is pixel `at` of the screen the course shows on, so that each monitor of a span
    // gets its part of the saucer. Allocates nothing.
    virtual void draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
                      Point at) const = 0;

    // The pixels of the screen the course shows on that draw may change for the rectangle
    // `onCourse`, whatever the sprite frame: empty for a size of 0.
    virtual Rect box(const Rect& onCourse) const = 0;

    // The memory the drawing keeps for the whole run.
    virtual std::size_t bytesHeld() const = 0;
};

// Up to 768 rows, the sprite sheet stretched into the saucer's rectangle as it always was; above
// them, the saucer drawn at the sky's scale from the large sheet, sharp at every size.
std::unique_ptr<SaucerDrawing> makeSaucerDrawing(const PictureSource& pictures,
                                                 const SaucerCourse& course);

}  // namespace mirenza
