#include "preview/preview_geometry.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

std::int32_t sideInTwips(std::int32_t low, std::int32_t high, float twipsPerPixel) {
    const double product =
        static_cast<double>(twipsPerPixel) * static_cast<double>(checkedSub(high, low));
    if (!std::isfinite(product)) {
        raiseFloatingPointFault();
    }
    return roundToLong(product);
}

// Pixel sizes travel as single-precision values. They stay close to the host's sides in
// pixels, far inside the single-precision range.
float twipsToPixels(std::int32_t twips, float twipsPerPixel) {
    return static_cast<float>(checkedDivide(twips, twipsPerPixel));
}

}  // namespace

PreviewGeometry previewGeometry(const WindowRect& host, float twipsPerPixelX,
                                float twipsPerPixelY) {
    PreviewGeometry geometry;
    geometry.previewWidth = sideInTwips(host.left, host.right, twipsPerPixelX);
    geometry.previewHeight = sideInTwips(host.top, host.bottom, twipsPerPixelY);
    geometry.prevWidth = twipsToPixels(geometry.previewWidth, twipsPerPixelX);
    geometry.prevHeight = twipsToPixels(geometry.previewHeight, twipsPerPixelY);
    geometry.windowWidthPx = roundToLong(geometry.prevWidth);
    geometry.windowHeightPx = roundToLong(geometry.prevHeight);
    return geometry;
}

}  // namespace mirenza
