#include "preview/composed_preview.h"

#include "platform/checked_math.h"

namespace mirenza {

Surface composePreview(const Surface& picture, const PreviewGeometry& geometry) {
    Surface window(geometry.windowWidthPx, geometry.windowHeightPx);
    // The stretch maps whole pixels: the picture's size is rounded the way the window's is,
    // so that the picture covers the window to its last row and column.
    const Rect to{0, 0, roundToLong(geometry.pictureWidth), roundToLong(geometry.pictureHeight)};
    // The picture is a night sky: dropped pixels are merged with OR, as the display's skies
    // are, so that one-pixel stars and thin lines survive a smaller window.
    stretchBlt(window, to, picture, Rect{0, 0, picture.width(), picture.height()},
               RasterOp::SrcCopy, StretchMode::OrScans);
    return window;
}

}  // namespace mirenza
