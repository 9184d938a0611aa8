#pragma once

#include <vector>

#include "sky/column_range.h"
#include "sky/sky_catalogue.h"
#include "sky/sky_projection.h"

namespace mirenza {

// Light gathered on one pixel; a channel may pass 1 where discs overlap.
struct Light {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// The radius of a star's disc at the design height, by its magnitude.
double starRadius(double magnitude);

// Adds the light of every star of the catalogue to the pixels of `columns`, row by row,
// `columns.count` pixels a row: each star a disc, the brightest with a faint glow, the share of
// each pixel a disc covers sampled on a fine grid. Stars near the join show on both sides of it.
void addStarLight(std::vector<Light>& light, ColumnRange columns,
                  const std::vector<CatalogueStar>& stars, const SkyProjection& projection);

}  // namespace mirenza
