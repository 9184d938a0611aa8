#pragma once

#include <vector>

#include "skygen/catalogue.h"
#include "skygen/sky_projection.h"

namespace mirenza::skygen {

// The share of each pixel (row-major, kSkyWidth x kSkyHeight) that lies inside the outline.
// The rings may run all the way round the sky, as the band's two edges do, so insideness is
// counted along each meridian from the north pole, which lies outside the band.
std::vector<float> milkyWayCoverage(const std::vector<std::vector<SkyPoint>>& outline,
                                    const SkyProjection& projection);

}  // namespace mirenza::skygen
