#pragma once

#include <vector>

#include "skygen/catalogue.h"
#include "skygen/sky_projection.h"

namespace mirenza::skygen {

struct Light {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// The colour a star's B-V index gives it, as the eye sees it against a dark sky: mostly white,
// red stars tinted orange-red, hot stars tinted blue. Each channel is 0 to 1, the largest is 1.
Light starColour(double colourIndex);

// Radius in pixels of the disc a star of this magnitude is drawn as.
double starRadius(double magnitude);

// The light of every star that falls into the band, per pixel (row-major, kSkyWidth x
// kSkyHeight). A star near the join is drawn on both sides of it.
std::vector<Light> starLight(const std::vector<Star>& stars, const SkyProjection& projection);

}  // namespace mirenza::skygen
