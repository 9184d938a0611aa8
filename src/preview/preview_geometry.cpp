/*
 * Works out the preview's sizes by turning the host's pixel sides into whole twips and back into
 * fractional pixels, then rounding those to the window's pixel size.
 */
#include "preview/preview_geometry.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

std::int32_t sideInTwips(std::int32_t pixels, float twipsPerPixel) {
    const double product = static_cast<double>(twipsPerPixel) * static_cast<double>(pixels);
    // A non-finite twips-per-pixel makes the product non-finite, which is raised as a
    // floating-point fault before rounding.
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

PreviewGeometry previewGeometry(const Rect& host, const TwipsPerPixel& perPixel) {
    PreviewGeometry geometry;
    geometry.windowWidthTwips = sideInTwips(host.width, perPixel.x);
    geometry.windowHeightTwips = sideInTwips(host.height, perPixel.y);
    // 101 px at 14.4 twips per pixel gives 1454 twips (1454.4 rounded), back 100.97 px, and a
    // 101-pixel window.
    geometry.pictureWidth = twipsToPixels(geometry.windowWidthTwips, perPixel.x);
    geometry.pictureHeight = twipsToPixels(geometry.windowHeightTwips, perPixel.y);
    geometry.windowWidthPx = roundToLong(geometry.pictureWidth);
    geometry.windowHeightPx = roundToLong(geometry.pictureHeight);
    return geometry;
}

}  // namespace mirenza
