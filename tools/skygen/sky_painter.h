#pragma once

#include <QImage>

#include "skygen/catalogue.h"
#include "skygen/sky_projection.h"

namespace mirenza::skygen {

struct SkyPictures {
    QImage starSky;           // kSkyWidth x kSkyHeight, Format_RGB32
    QImage constellationSky;  // the star sky with figures and names drawn over it
};

SkyPictures drawSkies(const Catalogue& catalogue, const SkyProjection& projection);

}  // namespace mirenza::skygen
