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

// How a star of a magnitude is drawn at the design height: its disc's radius, the light at its
// middle (0 to 1 of its colour) and whether a faint glow surrounds it.
struct StarLight {
    double radius;
    float peak;
    bool glows;
};
StarLight starLight(double magnitude);

// The stars of the catalogue placed on the sky of one height.
class StarField {
public:
    StarField(const std::vector<CatalogueStar>& stars, const SkyProjection& projection);

    // Adds the light of every star to the pixels of `columns`, row by row, `columns.count`
    // pixels a row: each star a disc, the brightest with a faint glow, the share of each pixel a
    // disc covers sampled on a fine grid. Stars near the join show on both sides of it.
    void addLight(std::vector<Light>& light, ColumnRange columns) const;

private:
    struct PlacedStar {
        SkyPixel at;
        double radius;
        Light colour;
        bool glows;
    };

    std::int32_t width_;
    std::int32_t height_;
    // In the catalogue's order, which is the order their light adds up in.
    std::vector<PlacedStar> stars_;
};

}  // namespace mirenza
