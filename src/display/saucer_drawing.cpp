/*
 * Picks the saucer's drawing: resampled from the large sheet when the course shows enlarged,
 * otherwise drawn from the sprite sheet.
 */
#include "display/saucer_drawing.h"

#include "display/scaled_saucer.h"
#include "display/sheet_saucer.h"

namespace mirenza {

std::unique_ptr<SaucerDrawing> makeSaucerDrawing(const PictureSource& pictures,
                                                 const SaucerCourse& course) {
    if (course.enlarged()) {
        return std::make_unique<ScaledSaucer>(pictures, course);
    }
    return std::make_unique<SheetSaucer>(pictures);
}

}  // namespace mirenza
