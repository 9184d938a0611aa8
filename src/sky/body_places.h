#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sky/sky_catalogue.h"

namespace mirenza {

// A moment as Unix time: seconds since 1970-01-01T00:00:00 UTC, leap seconds not counted.
using UnixSeconds = std::int64_t;

// A place in astronomical units on the axes of the J2000 mean equator and equinox, the frame of
// the catalogue's star places: x towards the equinox, z towards the north pole.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class SolarSystemBody { Moon, Mercury, Venus, Mars, Jupiter, Saturn };
inline constexpr std::size_t kSolarSystemBodies = 6;

struct BodyPlace {
    // From the earth's centre, where the body was when the light seen at the moment left it: its
    // J2000 astrometric place, which the sky draws beside the stars' places.
    Vector3 fromEarth;
    // From the sun at that same time, for the body's phase and brightness.
    Vector3 fromSun;
};

struct SolarSystemPlaces {
    Vector3 sunFromEarth;
    std::array<BodyPlace, kSolarSystemBodies> bodies;

    const BodyPlace& operator[](SolarSystemBody body) const {
        return bodies[static_cast<std::size_t>(body)];
    }
};

// The Moon and the five bright planets at a moment: the planets from the VSOP87 series (within
// about an arcminute from 1950 to 2100), the Moon from the truncated ELP-2000/82 series.
SolarSystemPlaces solarSystemAt(UnixSeconds moment);

double length(Vector3 v);
// The direction of `v` as right ascension and declination.
SkyPoint skyPointOf(Vector3 v);

}  // namespace mirenza
