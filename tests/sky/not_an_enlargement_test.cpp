// A sky drawn at 2160 rows is a picture of its own: enlarging a 768-row picture to that height
// repeats each of its rows on the two or three rows it maps to, and here such rows differ wherever
// a star or a name crosses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "qt_sky_fixture.h"
#include "sky/star_field.h"
#include "sky_places.h"

namespace mirenza {
namespace {

using fixtures::japaneseSky;
using fixtures::turnPixel;

constexpr std::int32_t kHeight = 2160;

// Rows y and y + 1 of a picture `height` rows high that an enlargement of a 768-row one copies
// from one source row: row y takes source row floor(y * 768 / height), as the sky's stretches map
// rows.
bool copiedFromOneRow(std::int32_t y, std::int32_t height) {
    return std::int64_t{y} * kDesignHeight / height ==
           (std::int64_t{y} + 1) * kDesignHeight / height;
}

// Columns from `left` up to `right` (they may pass either end of the turn), rows from `top` up to
// `bottom`.
struct PixelArea {
    std::int64_t left;
    std::int32_t top;
    std::int64_t right;
    std::int32_t bottom;
};

PixelArea around(double left, double top, double right, double bottom) {
    return {static_cast<std::int64_t>(std::floor(left)), static_cast<std::int32_t>(std::floor(top)),
            static_cast<std::int64_t>(std::ceil(right)),
            static_cast<std::int32_t>(std::ceil(bottom))};
}

// Whether two rows of `area` that an enlargement would copy from one source row differ in a
// pixel that `counts`.
using PixelCounts = std::function<bool(std::int64_t x, std::int32_t y)>;
bool copiedRowsDiffer(const Surface& sky, PixelArea area, const PixelCounts& counts) {
    const std::int32_t top = std::max(0, area.top);
    const std::int32_t bottom = std::min(sky.height(), area.bottom);
    for (std::int32_t y = top; y + 1 < bottom; ++y) {
        if (!copiedFromOneRow(y, sky.height())) {
            continue;
        }
        for (std::int64_t x = area.left; x < area.right; ++x) {
            if (turnPixel(sky, x, y) != turnPixel(sky, x, y + 1) &&
                (counts(x, y) || counts(x, y + 1))) {
                return true;
            }
        }
    }
    return false;
}

// The Japanese sky drawn at 768 rows and enlarged to `height` by repeating pixels, the way the
// display showed it on taller screens before the sky was drawn for them.
Surface enlarged768(bool constellations, std::int32_t height) {
    const fixtures::DrawnSky& small = japaneseSky(kDesignHeight);
    const Surface& source = constellations ? small.constellations : small.stars;
    Surface enlarged(4 * height, height);
    stretchBlt(enlarged, {0, 0, enlarged.width(), height}, source,
               {0, 0, source.width(), source.height()}, RasterOp::SrcCopy, StretchMode::OrScans);
    return enlarged;
}

// The stars to magnitude 4 in the band, each with the pixels its disc covers.
std::vector<PixelArea> brightStarDiscs(std::int32_t height) {
    std::vector<PixelArea> discs;
    const double scale = static_cast<double>(height) / kDesignHeight;
    for (const CatalogueStar& star : builtInCatalogue().stars) {
        const SkyPixel at = fixtures::expectedPlace(star.at, height);
        if (star.magnitude > 4.0 || at.y < 0 || at.y >= height) {
            continue;
        }
        const double radius = starRadius(star.magnitude) * scale;
        discs.push_back(around(at.x - radius, at.y - radius, at.x + radius, at.y + radius));
    }
    return discs;
}

int differingAreas(const Surface& sky, const std::vector<PixelArea>& areas,
                   const PixelCounts& counts) {
    return static_cast<int>(std::count_if(areas.begin(), areas.end(), [&](const PixelArea& area) {
        return copiedRowsDiffer(sky, area, counts);
    }));
}

TEST(NotAnEnlargement, RowsAnEnlargementWouldRepeatDifferInTheStarsTheyCross) {
    const std::vector<PixelArea> discs = brightStarDiscs(kHeight);
    ASSERT_GT(discs.size(), 300u);
    const auto anyPixel = [](std::int64_t, std::int32_t) { return true; };
    EXPECT_EQ(differingAreas(japaneseSky(kHeight).stars, discs, anyPixel),
              static_cast<int>(discs.size()));
    // The same look at the enlarged small sky finds every star repeated row for row.
    EXPECT_EQ(differingAreas(enlarged768(false, kHeight), discs, anyPixel), 0);
}

TEST(NotAnEnlargement, RowsAnEnlargementWouldRepeatDifferInTheNamesTheyCross) {
    const fixtures::DrawnSky& sky = japaneseSky(kHeight);
    std::vector<PixelArea> names;
    for (const PlacedName& name : sky.painter.overlay().names) {
        names.push_back(around(name.box.left, name.box.top, name.box.right(), name.box.bottom()));
    }
    ASSERT_GT(names.size(), 100u);
    // Only what the names (and the lines through them) add to the star sky counts.
    const auto overlaid = [](const Surface& constellations, const Surface& stars) {
        return [&constellations, &stars](std::int64_t x, std::int32_t y) {
            return turnPixel(constellations, x, y) != turnPixel(stars, x, y);
        };
    };
    EXPECT_EQ(differingAreas(sky.constellations, names, overlaid(sky.constellations, sky.stars)),
              static_cast<int>(names.size()));
    const Surface enlargedStars = enlarged768(false, kHeight);
    const Surface enlargedNames = enlarged768(true, kHeight);
    EXPECT_EQ(differingAreas(enlargedNames, names, overlaid(enlargedNames, enlargedStars)), 0);
}

}  // namespace
}  // namespace mirenza
