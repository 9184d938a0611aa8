#include "display/sheet_saucer.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kCellSize = 120;

}  // namespace

SheetSaucer::SheetSaucer(const PictureSource& pictures)
    : sheet_(pictures.load(Picture::SaucerSheet)) {}

void SheetSaucer::draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
                       Point at) const {
    const std::int32_t cellLeft = checkedMul(spriteFrame, kCellSize);
    const Rect onFrame{checkedSub(onCourse.left, at.x), checkedSub(onCourse.top, at.y),
                       onCourse.width, onCourse.height};
    stretchBlt(frame, onFrame, sheet_, {cellLeft, kCellSize, kCellSize, kCellSize},
               RasterOp::SrcErase);
    stretchBlt(frame, onFrame, sheet_, {cellLeft, 0, kCellSize, kCellSize}, RasterOp::SrcInvert);
}

}  // namespace mirenza
