#pragma once

#include "sky/body_places.h"

namespace mirenza::fixtures {

// A body's geocentric J2000 place from another ephemeris (astronomy-engine): right ascension and
// declination in degrees, the distance in astronomical units.
struct ReferencePlace {
    SolarSystemBody body;
    UnixSeconds moment;
    double ra;
    double dec;
    double distance;
};

// At moments from 1950 to 2100.
inline constexpr ReferencePlace kReferencePlaces[] = {
#include "sky/body_places_fixture.inc"
};

}  // namespace mirenza::fixtures
