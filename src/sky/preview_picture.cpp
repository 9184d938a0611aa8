#include "sky/preview_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/area_reduction.h"
#include "sky/sky_painter.h"

namespace mirenza {

namespace {

constexpr double kRegionLeft = 622;
constexpr double kRegionTop = 168;
constexpr double kRegionWidth = 500;
constexpr double kRegionHeight = 375;

}  // namespace

Surface drawPreviewPicture(const SkyCatalogue& catalogue, const TextRenderer& text,
                           const std::string& language, std::int32_t width, std::int32_t height) {
    const double enlargement = std::max(width / kRegionWidth, height / kRegionHeight);
    const auto skyHeight =
        std::max(kDesignHeight, static_cast<std::int32_t>(std::ceil(kDesignHeight * enlargement)));
    const double scale = static_cast<double>(skyHeight) / kDesignHeight;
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

}  // namespace mirenza
