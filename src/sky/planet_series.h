#pragma once

#include <span>

namespace mirenza {

// One term A cos(B + C t) of a planet's series, t in Julian millennia from J2000.
struct PeriodicTerm {
    double amplitude;
    double phase;
    double frequency;
};

// A coordinate as a sum over the powers of t (index 0 is t^0) of sums of terms.
using PowerSeries = std::span<const std::span<const PeriodicTerm>>;

// A planet's heliocentric place on the ecliptic and equinox of J2000: longitude and latitude in
// radians, the distance in astronomical units.
struct PlanetSeries {
    PowerSeries longitude;
    PowerSeries latitude;
    PowerSeries radius;
};

enum class Planet { Earth, Mercury, Venus, Mars, Jupiter, Saturn };

// The terms of VSOP87 (version B) that matter between 1950 and 2100.
const PlanetSeries& planetSeries(Planet planet);

}  // namespace mirenza
