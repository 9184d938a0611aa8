/*
 * Draws the saucer from a sprite sheet of 120-pixel cells, frame n at sheet column n x 120: the
 * cell's lower row with SrcErase, then its upper row with SrcInvert. Both are stretched into the
 * saucer's course rectangle moved into frame coordinates.
 */
#include "display/sheet_saucer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kCellSize = 120;

}  // namespace

SheetSaucer::SheetSaucer(const PictureSource& pictures)
    : sheet_(pictures.load(Picture::SaucerSheet)) {}

void SheetSaucer::draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
                       Point at) const {
    // Frame 3 starts at sheet column 360.
    const std::int32_t cellLeft = checkedMul(spriteFrame, kCellSize);
    const Rect onFrame{checkedSub(onCourse.left, at.x), checkedSub(onCourse.top, at.y),
                       onCourse.width, onCourse.height};
    // The mask (sheet rows 120 to 239) must go first, so that the XOR picture lands on the erased
    // shape.
    stretchBlt(frame, onFrame, sheet_, {cellLeft, kCellSize, kCellSize, kCellSize},
               RasterOp::SrcErase);
    stretchBlt(frame, onFrame, sheet_, {cellLeft, 0, kCellSize, kCellSize}, RasterOp::SrcInvert);
}

// A negative extent runs backwards from the pixel before the corner, as the stretch draws it.
Rect SheetSaucer::box(const Rect& onCourse) const {
    if (onCourse.width == 0 || onCourse.height == 0) {
        return {};
    }
    // A negative extent is flipped: left 100, width -30 gives left 70, width 30.
    return {checkedAdd(onCourse.left, std::min(onCourse.width, 0)),
            checkedAdd(onCourse.top, std::min(onCourse.height, 0)), std::abs(onCourse.width),
            std::abs(onCourse.height)};
}

}  // namespace mirenza
