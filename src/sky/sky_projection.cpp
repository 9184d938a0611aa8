/*
 * Maps sky coordinates to pixels of the band and back. Right ascension is measured leftwards from
 * ra0 and wrapped into one turn, declination downwards from the +45 edge, both at width / 360
 * pixels per degree.
 */
#include "sky/sky_projection.h"

#include <cmath>

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr double kNorthEdge = 45.0;  // declination of the top edge

}  // namespace

SkyProjection::SkyProjection(double ra0, std::int32_t height)
    : ra0_(ra0),
      width_(checkedMul(4, height)),
      height_(height),
      pixelsPerDegree_(width_ / 360.0),
      scale_(static_cast<double>(height) / kDesignHeight) {}

SkyPixel SkyProjection::toImage(SkyPoint point) const {
    // Example at height 768 (width 3072, about 8.533 pixels per degree): ra 190 with ra0 186 gives
    // fmod -4, lifted to 356 degrees, so x is about 3037.9.
    double turns = std::fmod(ra0_ - point.ra, 360.0);
    if (turns < 0) {
        turns += 360.0;
    }
    double x = turns * pixelsPerDegree_;
    if (x >= width_) {  // a rounding step can land exactly on the width
        x -= width_;
    }
    return {x, (kNorthEdge - point.dec) * pixelsPerDegree_};
}

SkyPoint SkyProjection::toSky(SkyPixel pixel) const {
    double ra = std::fmod(ra0_ - pixel.x / pixelsPerDegree_, 360.0);
    if (ra < 0) {
        ra += 360.0;
    }
    return {ra, kNorthEdge - pixel.y / pixelsPerDegree_};
}

}  // namespace mirenza
