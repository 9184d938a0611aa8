#pragma once

#include "display/saucer_drawing.h"

namespace mirenza {

// The saucer of a screen at most 768 rows high: the cell of the sprite sheet stretched into the
// saucer's rectangle twice, its mask erasing the saucer's shape from the sky and its picture
// filled in over it with XOR. Shrinking merges pixels with AND, so the mask stays whole.
class SheetSaucer final : public SaucerDrawing {
public:
    explicit SheetSaucer(const PictureSource& pictures);

    void draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
              Point at) const override;
    Rect box(const Rect& onCourse) const override;
    std::size_t bytesHeld() const override { return sheet_.ownedBytes(); }

private:
    Surface sheet_;
};

}  // namespace mirenza
