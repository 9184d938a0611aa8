#pragma once

#include <QPointF>

#include "skygen/catalogue.h"

namespace mirenza::skygen {

inline constexpr int kSkyWidth = 3072;
inline constexpr int kSkyHeight = 768;
inline constexpr double kNorthEdge = 45.0;  // declination of the top edge
inline constexpr double kPixelsPerDegree = kSkyWidth / 360.0;

// The band of sky as seen from the earth: right ascension grows to the left (east), declination
// upwards, one scale for both axes. Column 0 begins at right ascension `ra0`; x wraps at the width.
class SkyProjection {
public:
    explicit SkyProjection(double ra0) : ra0_(ra0) {}

    // x in [0, kSkyWidth), y from the top edge; pixel (c, r) covers [c, c + 1) x [r, r + 1).
    QPointF toImage(SkyPoint point) const;
    SkyPoint toSky(QPointF image) const;

private:
    double ra0_;
};

}  // namespace mirenza::skygen
