#pragma once

#include <cstdint>

#include "sky/sky_catalogue.h"

namespace mirenza {

// Right ascension of the sky's column 0, so that Orion sits in the middle of the preview.
inline constexpr double kColumnZeroRa = 186.0;
// The height at which the sky was first drawn; sizes of stars, lines and names are given there.
inline constexpr std::int32_t kDesignHeight = 768;

struct SkyPixel {
    double x = 0;
    double y = 0;
};

// The band of sky from declination +45 down to -45 as seen from the earth, `height` pixels
// high and four times as wide for the full turn: right ascension grows to the left (east),
// declination upwards, one scale for both axes. Column 0 begins at right ascension `ra0`; x
// wraps at the width. Pixel (c, r) covers [c, c + 1) x [r, r + 1).
class SkyProjection {
public:
    SkyProjection(double ra0, std::int32_t height);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    double pixelsPerDegree() const { return pixelsPerDegree_; }
    // Sizes given at the design height are multiplied by this.
    double scale() const { return scale_; }

    // x in [0, width()), y from the top edge.
    SkyPixel toImage(SkyPoint point) const;
    SkyPoint toSky(SkyPixel pixel) const;

private:
    double ra0_;
    std::int32_t width_;
    std::int32_t height_;
    double pixelsPerDegree_;
    double scale_;
};

}  // namespace mirenza
