#pragma once

#include <vector>

#include "sky/column_range.h"
#include "sky/sky_catalogue.h"
#include "sky/sky_projection.h"

namespace mirenza {

// The outline with the steps of the grid it was traced on smoothed away: each point the
// weighted mean of its neighbours along its ring. The steps are a tenth of a degree, under a
// pixel at the design height but stairs of a few pixels on taller screens.
std::vector<std::vector<SkyPoint>> smoothedOutline(
    const std::vector<std::vector<SkyPoint>>& outline);

// The Milky Way's outline, sorted by right ascension so that a meridian meets only the edges
// near it.
class MilkyWay {
public:
    explicit MilkyWay(const std::vector<std::vector<SkyPoint>>& outline);

    // Adds to each pixel of `columns` (row by row, `columns.count` a row) the share of it that
    // lies inside the band, sampled on a few meridians per column and exact along them.
    void addCoverage(std::vector<float>& coverage, ColumnRange columns,
                     const SkyProjection& projection) const;

private:
    struct Edge {
        SkyPoint from;
        SkyPoint to;
    };
    // Declinations at which the outline crosses the meridian `ra`, north first.
    void crossings(double ra, std::vector<double>& found) const;

    // The edges that may cross a meridian, by whole degrees of right ascension.
    std::vector<std::vector<Edge>> edgesByDegree_;
    // Kept between calls, so that drawing ahead of a view allocates nothing.
    mutable std::vector<double> crossings_;
};

}  // namespace mirenza
