#include "display/sheet_saucer.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kCellSize = 120;

}  // namespace

SheetSaucer::SheetSaucer(const PictureSource& pictures)
    : sheet_(pictures.load(Picture::SaucerSheet)) {}

void SheetSaucer::draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame) const {
    const std::int32_t cellLeft = checkedMul(spriteFrame, kCellSize);
    stretchBlt(frame, onCourse, sheet_, {cellLeft, kCellSize, kCellSize, kCellSize},
               RasterOp::SrcErase);
    stretchBlt(frame, onCourse, sheet_, {cellLeft, 0, kCellSize, kCellSize}, RasterOp::SrcInvert);
}

}  // namespace mirenza
