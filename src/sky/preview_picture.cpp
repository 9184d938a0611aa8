#include "sky/preview_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/area_reduction.h"
#include "platform/checked_math.h"
#include "sky/sky_painter.h"

namespace mirenza {

namespace {

constexpr double kRegionLeft = 622;
constexpr double kRegionTop = 168;
constexpr double kRegionWidth = 500;
constexpr double kRegionHeight = 375;

// The region from its corner, `regionWidth` x 375 at the design height, reduced to width x
// height.
Surface drawRegion(const SkyCatalogue& catalogue, const TextRenderer& text,
                   const std::string& language, double regionWidth, std::int32_t width,
                   std::int32_t height) {
    const double enlargement = std::max(width / regionWidth, height / kRegionHeight);
    const auto skyHeight =
        std::max(kDesignHeight, static_cast<std::int32_t>(std::ceil(kDesignHeight * enlargement)));
    const double scale = static_cast<double>(skyHeight) / kDesignHeight;
    const Rect region{
        static_cast<std::int32_t>(std::lround(kRegionLeft * scale)),
        static_cast<std::int32_t>(std::lround(kRegionTop * scale)),
        std::max(width, static_cast<std::int32_t>(std::lround(regionWidth * scale))),
        std::max(height, static_cast<std::int32_t>(std::lround(kRegionHeight * scale)))};
    const SkyPainter painter(catalogue, skyHeight, language, text);
    Surface columns(region.width, skyHeight);
    painter.draw(columns, region.left, true);
    return reduceByArea(columns, {0, region.top, region.width, region.height}, width, height);
}

}  // namespace

Surface drawPreviewPicture(const SkyCatalogue& catalogue, const TextRenderer& text,
                           const std::string& language, std::int32_t width, std::int32_t height) {
    return drawRegion(catalogue, text, language, kRegionWidth, width, height);
}

Surface drawDialogBackground(const SkyCatalogue& catalogue, const TextRenderer& text,
                             const std::string& language, std::int32_t width, std::int32_t height) {
    return drawRegion(catalogue, text, language,
                      checkedDivide(kRegionHeight * width, static_cast<double>(height)), width,
                      height);
}

}  // namespace mirenza
