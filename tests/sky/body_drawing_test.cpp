// The Moon and the planets on the constellation sky of a moment: each where another ephemeris
// puts it through the sky's projection, the Moon lit by its phase, and the star sky the same
// whatever the moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "qt_sky_fixture.h"
#include "reference_places.h"
#include "sky/body_places.h"
#include "sky/body_raster.h"
#include "sky_places.h"

namespace mirenza {
namespace {

using fixtures::expectedPlace;
using fixtures::lightOf;
using fixtures::qtText;

using fixtures::ReferencePlace;
constexpr const auto& kReference = fixtures::kReferencePlaces;

struct MoonPhase {
    UnixSeconds moment;
    double phaseAngle;
    double litShare;
};

// New, first quarter, full and last quarter in 2026, from the same ephemeris.
constexpr MoonPhase kPhases[] = {
#include "sky/moon_phases_fixture.inc"
};

constexpr std::int32_t kHeight = 2160;
constexpr std::int32_t kWindow = 96;  // columns drawn around a body

// The sky's columns around `at`, drawn with the bodies of `moment` or without any.
Surface drawnAround(const SkyPainter& painter, SkyPixel at, bool constellations,
                    std::optional<UnixSeconds> moment, std::int32_t& firstColumn) {
    const std::int32_t width = painter.turnWidth();
    firstColumn = (static_cast<std::int32_t>(std::floor(at.x)) - kWindow / 2 + width) % width;
    Surface sky(kWindow, painter.height());
    painter.draw(sky, firstColumn, constellations, moment);
    return sky;
}

const SkyPainter& painter() {
    static const SkyPainter painter(builtInCatalogue(), kHeight, "ja", qtText());
    return painter;
}

// What a body changes within `reach` of `at`, and where its middle lies: the sum of the change
// to each pixel's light and the mean place of that change. The Moon's place is the middle of
// the pixels it changes at all, dark or lit; a planet's, the middle of its light.
struct AddedLight {
    double total = 0;
    SkyPixel centre;
};

AddedLight addedLight(const Surface& with, const Surface& without, SkyPixel at, double reach,
                      bool byPixels) {
    AddedLight added;
    double sumX = 0;
    double sumY = 0;
    for (std::int32_t y = 0; y < with.height(); ++y) {
        for (std::int32_t x = 0; x < with.width(); ++x) {
            if (std::hypot(x + 0.5 - at.x, y + 0.5 - at.y) > reach) {
                continue;
            }
            const double change =
                std::abs(lightOf(with.pixel(x, y)) - lightOf(without.pixel(x, y)));
            const double light = byPixels ? (change > 0 ? 1 : 0) : change;
            added.total += light;
            sumX += light * (x + 0.5);
            sumY += light * (y + 0.5);
        }
    }
    if (added.total > 0) {
        added.centre = {sumX / added.total, sumY / added.total};
    }
    return added;
}

TEST(BodyDrawing, EachBodyIsDrawnWhereTheEphemerisPutsIt) {
    // Moments a year apart, so that the bodies stand in many places.
    int checked = 0;
    for (std::size_t row = 0; row < std::size(kReference); row += 6 * 15) {
        for (std::size_t i = row; i < row + 6; ++i) {
            const ReferencePlace& reference = kReference[i];
            const SkyPixel expected = expectedPlace({reference.ra, reference.dec}, kHeight);
            if (expected.y < 20 || expected.y > kHeight - 20) {
                continue;
            }
            std::int32_t first = 0;
            const Surface with = drawnAround(painter(), expected, true, reference.moment, first);
            const Surface without = drawnAround(painter(), expected, true, std::nullopt, first);
            const SkyPixel local{expected.x - first, expected.y};
            const BodyOverlay& bodies = painter().bodies(reference.moment);
            const double radius = bodies.bodies[static_cast<std::size_t>(reference.body)].radius;
            // Only the disc itself: the body's name begins further out.
            const AddedLight added = addedLight(with, without, local, radius + 3,
                                                reference.body == SolarSystemBody::Moon);
            SCOPED_TRACE(testing::Message() << "body " << static_cast<int>(reference.body) << " at "
                                            << reference.moment);
            ASSERT_GT(added.total, 0);
            EXPECT_LE(std::hypot(added.centre.x - local.x, added.centre.y - local.y), 1.5);
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

TEST(BodyDrawing, TheMoonIsItsTrueSize) {
    const UnixSeconds moment = kPhases[2].moment;  // full
    const PlacedBody& moon = painter().bodies(moment).bodies[0];
    const double distanceKm =
        length(solarSystemAt(moment)[SolarSystemBody::Moon].fromEarth) * 149597870.7;
    // 1737.4 km seen from its distance, at 24 pixels a degree.
    const double expected = std::atan(1737.4 / distanceKm) * 180 / std::numbers::pi * 24;
    EXPECT_NEAR(moon.radius, expected, 0.05);
    EXPECT_GT(2 * moon.radius, 11);
    EXPECT_LT(2 * moon.radius, 14);
}

TEST(BodyDrawing, TheMoonsLitShareFollowsItsPhase) {
    for (const MoonPhase& phase : kPhases) {
        const PlacedBody& moon = painter().bodies(phase.moment).bodies[0];
        std::int32_t first = 0;
        const Surface sky = drawnAround(painter(), moon.at, true, phase.moment, first);
        // Each pixel of the disc is between the dark and the lit colour by the share of it that
        // is lit; summed, that is the lit area.
        const double dark = lightOf(kMoonDarkColour);
        const double lit = lightOf(kMoonLitColour);
        double litArea = 0;
        for (std::int32_t y = 0; y < sky.height(); ++y) {
            for (std::int32_t x = 0; x < sky.width(); ++x) {
                if (std::hypot(x + 0.5 - (moon.at.x - first), y + 0.5 - moon.at.y) <
                    moon.radius - 1) {
                    litArea +=
                        std::clamp((lightOf(sky.pixel(x, y)) - dark) / (lit - dark), 0.0, 1.0);
                }
            }
        }
        const double discArea = std::numbers::pi * (moon.radius - 1) * (moon.radius - 1);
        EXPECT_NEAR(litArea / discArea, phase.litShare, 0.12) << "at " << phase.moment;
    }
}

// The first quarter is lit on the west, towards the evening sun: on this sky, where east is to
// the left, its right half; the last quarter its left half.
TEST(BodyDrawing, TheLitHalfFacesTheSun) {
    for (const std::size_t which : {1, 3}) {
        const PlacedBody& moon = painter().bodies(kPhases[which].moment).bodies[0];
        std::int32_t first = 0;
        const Surface sky = drawnAround(painter(), moon.at, true, kPhases[which].moment, first);
        int right = 0;
        int left = 0;
        const int middleX = static_cast<int>(std::floor(moon.at.x)) - first;
        const int middleY = static_cast<int>(std::floor(moon.at.y));
        for (int dx = 2; dx < moon.radius - 1; ++dx) {
            right += lightOf(sky.pixel(middleX + dx, middleY));
            left += lightOf(sky.pixel(middleX - dx, middleY));
        }
        if (which == 1) {
            EXPECT_GT(right, 2 * left);
        } else {
            EXPECT_GT(left, 2 * right);
        }
    }
}

TEST(BodyDrawing, TheStarSkyIsTheSameAtEveryMoment) {
    const SkyPainter sky(builtInCatalogue(), kDesignHeight, "ja", qtText());
    Surface timeless(sky.turnWidth(), kDesignHeight);
    sky.draw(timeless, 0, false);
    for (const UnixSeconds moment : {kPhases[0].moment, kReference[0].moment}) {
        Surface then(sky.turnWidth(), kDesignHeight);
        sky.draw(then, 0, false, moment);
        bool same = true;
        for (std::int32_t y = 0; y < timeless.height(); ++y) {
            same = same &&
                   std::equal(timeless.row(y), timeless.row(y) + timeless.width(), then.row(y));
        }
        EXPECT_TRUE(same) << "at " << moment;
    }
}

}  // namespace
}  // namespace mirenza
