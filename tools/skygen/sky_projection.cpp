/*
 * Maps sky points to image pixels and back: x is ra0 minus right ascension, wrapped into one turn
 * and scaled, so ra0 90 and ra 80 give 85.3; y is degrees below kNorthEdge.
 */
#include "skygen/sky_projection.h"

#include <cmath>

namespace mirenza::skygen {

QPointF SkyProjection::toImage(SkyPoint point) const {
    double turns = std::fmod(ra0_ - point.ra, 360.0);
    if (turns < 0) {
        turns += 360.0;
    }
    double x = turns * kPixelsPerDegree;
    if (x >= kSkyWidth) {  // a rounding step can land exactly on the width
        x -= kSkyWidth;
    }
    return {x, (kNorthEdge - point.dec) * kPixelsPerDegree};
}

SkyPoint SkyProjection::toSky(QPointF image) const {
    double ra = std::fmod(ra0_ - image.x() / kPixelsPerDegree, 360.0);
    if (ra < 0) {
        ra += 360.0;
    }
    return {ra, kNorthEdge - image.y() / kPixelsPerDegree};
}

}  // namespace mirenza::skygen
