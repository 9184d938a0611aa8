/*
 * Paints a fixed region of the constellation sky from a sky tall enough that the area reduction
 * never enlarges it, and places that picture at the left of the dialog background.
 */
#include "sky/preview_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/area_reduction.h"
#include "platform/checked_math.h"
#include "sky/sky_painter.h"

namespace mirenza {

namespace {

// The region (622, 168) 500 x 375 of the sky at the design height.
constexpr double kRegionLeft = 622;
constexpr double kRegionTop = 168;
constexpr double kRegionWidth = 500;
constexpr double kRegionHeight = 375;
// At 96 DPI the dialog's client area is 226 pixels wide, and its 200-pixel picture leaves a black
// strip at the right.
constexpr double kDialogWidth = 226;
constexpr double kDialogPictureWidth = 200;

}  // namespace

Surface drawPreviewPicture(const SkyCatalogue& catalogue, const TextRenderer& text,
                           const std::string& language, std::int32_t width, std::int32_t height) {
    // The picture's enlargement over the region sets the sky height: 200 x 150 gives 0.4 and keeps
    // the design height, while 1000 x 750 gives 2 and draws a sky twice as tall.
    const double enlargement = std::max(width / kRegionWidth, height / kRegionHeight);
    const auto skyHeight =
        std::max(kDesignHeight, static_cast<std::int32_t>(std::ceil(kDesignHeight * enlargement)));
    const double scale = static_cast<double>(skyHeight) / kDesignHeight;
    // The max keeps the region at least the picture's size when rounding leaves it a pixel short.
    const Rect region{
        static_cast<std::int32_t>(std::lround(kRegionLeft * scale)),
        static_cast<std::int32_t>(std::lround(kRegionTop * scale)),
        std::max(width, static_cast<std::int32_t>(std::lround(kRegionWidth * scale))),
        std::max(height, static_cast<std::int32_t>(std::lround(kRegionHeight * scale)))};
    const SkyPainter painter(catalogue, skyHeight, language, text);
    Surface columns(region.width, skyHeight);
    painter.draw(columns, region.left, true);
    return reduceByArea(columns, {0, region.top, region.width, region.height}, width, height);
}

Surface drawDialogBackground(const SkyCatalogue& catalogue, const TextRenderer& text,
                             const std::string& language, std::int32_t width, std::int32_t height) {
    // The picture covers 200 of every 226 columns, rounded: a width of 452 gives 400.
    const auto pictureWidth = static_cast<std::int32_t>(
        std::lround(checkedDivide(kDialogPictureWidth * width, kDialogWidth)));
    Surface background(width, height);
    // An empty picture is not drawn; the columns right of the picture keep what the new surface
    // holds.
    if (pictureWidth > 0 && height > 0) {
        const Surface picture = drawPreviewPicture(catalogue, text, language, pictureWidth, height);
        bitBlt(background, {0, 0, pictureWidth, height}, picture, {0, 0}, RasterOp::SrcCopy);
    }
    return background;
}

}  // namespace mirenza
