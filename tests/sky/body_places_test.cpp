/*
 * Checks the solar-system places from solarSystemAt against a table of reference places. For each
 * entry, it measures the angle between the computed and the reference sky point, and the gap in
 * distance from Earth, against limits per body. It keeps and prints each body's worst angle, then
 * requires every body in the limits to have been met.
 */
#include "sky/body_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "sky/reference_places.h"

namespace mirenza {
namespace {

using fixtures::ReferencePlace;
constexpr const auto& kReference = fixtures::kReferencePlaces;

// The angle by the spherical law of cosines, from degrees to arcminutes; two points a degree apart
// in declination give 60.
double arcminutesBetween(SkyPoint a, SkyPoint b) {
    constexpr double kRadians = std::numbers::pi / 180;
    const double cosine = std::sin(a.dec * kRadians) * std::sin(b.dec * kRadians) +
                          std::cos(a.dec * kRadians) * std::cos(b.dec * kRadians) *
                              std::cos((a.ra - b.ra) * kRadians);
    // min keeps rounding from pushing the cosine above 1, where acos would give NaN.
    return std::acos(std::min(1.0, cosine)) / kRadians * 60;
}

TEST(BodyPlaces, AgreeWithAnotherEphemerisFrom1950To2100) {
    const std::map<SolarSystemBody, std::pair<std::string, double>> limits = {
        {SolarSystemBody::Moon, {"Moon", 5.0}},       {SolarSystemBody::Mercury, {"Mercury", 2.5}},
        {SolarSystemBody::Venus, {"Venus", 2.5}},     {SolarSystemBody::Mars, {"Mars", 2.5}},
        {SolarSystemBody::Jupiter, {"Jupiter", 2.5}}, {SolarSystemBody::Saturn, {"Saturn", 2.5}},
    };
    std::map<SolarSystemBody, double> worst;
    for (const ReferencePlace& reference : kReference) {
        const BodyPlace place = solarSystemAt(reference.moment)[reference.body];
        const double error =
            arcminutesBetween(skyPointOf(place.fromEarth), {reference.ra, reference.dec});
        const auto& [name, limit] = limits.at(reference.body);
        EXPECT_LT(error, limit) << name << " at " << reference.moment;
        // The distance must agree to within 0.2 percent of the reference distance.
        EXPECT_NEAR(length(place.fromEarth), reference.distance, reference.distance * 2e-3)
            << name << " at " << reference.moment;
        worst[reference.body] = std::max(worst[reference.body], error);
    }
    for (const auto& [body, error] : worst) {
        std::printf("worst error of %s: %.3f arcminutes\n", limits.at(body).first.c_str(), error);
    }
    // worst gains a key only for bodies met in the table, so this fails if some limited body never
    // appears.
    EXPECT_EQ(worst.size(), limits.size());
}

}  // namespace
}  // namespace mirenza
