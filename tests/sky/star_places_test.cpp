// The stars of a sky drawn at a screen's height lie where the sky's rule puts them at that
// height, not where an enlarged smaller sky would have them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "sky/built_in_catalogue.h"
#include "sky/sky_painter.h"
#include "sky_fixture.h"
#include "sky_places.h"

namespace mirenza {
namespace {

using fixtures::expectedPlace;
using fixtures::lightOf;
using fixtures::turnPixel;

constexpr double kFaintestJudged = 4.0;

// The catalogue's stars to magnitude 4 on a bare sky. The fainter stars and the Milky Way's edge
// add light to one side of a disc and pull its brightest pixel that way; what is judged here is
// where each disc is put.
SkyCatalogue brightStarsAlone() {
    SkyCatalogue catalogue;
    for (const CatalogueStar& star : builtInCatalogue().stars) {
        if (star.magnitude <= kFaintestJudged) {
            catalogue.stars.push_back(star);
        }
    }
    return catalogue;
}

// The middle of the brightest pixels within `reach` of `around`: a bright disc has a plateau of
// equally bright pixels, a faint one a single brightest pixel.
SkyPixel brightestNear(const Surface& sky, SkyPixel around, int reach) {
    const auto column = static_cast<std::int64_t>(std::floor(around.x));
    const int row = static_cast<int>(std::floor(around.y));
    int brightest = -1;
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = std::max(0, row - reach); y <= std::min(sky.height() - 1, row + reach); ++y) {
        for (std::int64_t x = column - reach; x <= column + reach; ++x) {
            const int light = lightOf(turnPixel(sky, x, y));
            if (light > brightest) {
                brightest = light;
                sumX = sumY = 0;
                count = 0;
            }
            if (light == brightest) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    return {sumX / count, sumY / count};
}

TEST(StarPlaces, BrightStarsPeakWithinAPixelOfTheirPlaceAtEachHeight) {
    const SkyCatalogue catalogue = brightStarsAlone();
    const fixtures::BoxTextRenderer text;
    for (const std::int32_t height : {1080, 1440, 2160}) {
        SCOPED_TRACE(height);
        const SkyPainter painter(catalogue, height, "ja", text);
        Surface sky(4 * height, height);
        painter.draw(sky, 0, false);
        // Far enough to take in the largest disc, and the disc a wrong place would leave nearby.
        const int reach = static_cast<int>(std::ceil(3.0 * height / kDesignHeight)) + 2;
        int stars = 0;
        int placed = 0;
        std::ostringstream misplaced;
        for (const CatalogueStar& star : catalogue.stars) {
            const SkyPixel at = expectedPlace(star.at, height);
            if (at.y < 0 || at.y >= height) {
                continue;
            }
            ++stars;
            const SkyPixel peak = brightestNear(sky, at, reach);
            if (std::abs(peak.x - at.x) <= 1.0 && std::abs(peak.y - at.y) <= 1.0) {
                ++placed;
            } else if (stars - placed <= 5) {
                misplaced << " (" << at.x << ", " << at.y << ") peaks at (" << peak.x << ", "
                          << peak.y << ");";
            }
        }
        EXPECT_GT(stars, 300) << "most stars to magnitude 4 lie in the band";
        EXPECT_GE(placed * 100, stars * 95) << placed << " of " << stars << misplaced.str();
    }
}

}  // namespace
}  // namespace mirenza
