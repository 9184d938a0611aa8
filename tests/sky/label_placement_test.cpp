// The names keep clear of each other, of the deep-sky rings and of the stars brighter than
// magnitude 3, and each is drawn inside the box it keeps free: in every language the catalogue
// names the sky in, at the design height and at 2160 rows, and across the join, where a name is
// checked against the copies of the others one turn away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "qt_sky_fixture.h"
#include "sky/body_places.h"
#include "sky/sky_overlay.h"
#include "sky/star_field.h"
#include "sky_places.h"

namespace mirenza {
namespace {

using fixtures::qtText;

struct Layout {
    std::string language;
    std::int32_t height;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.language << " at " << layout.height;
}

std::vector<Layout> everyLayout() {
    std::vector<Layout> layouts;
    for (const std::string& language : fixtures::catalogueLanguages()) {
        for (const std::int32_t height : {kDesignHeight, 2160}) {
            layouts.push_back({language, height});
        }
    }
    return layouts;
}

class LabelPlacement : public ::testing::TestWithParam<Layout> {
protected:
    const std::string& language() const { return GetParam().language; }
    std::int32_t height() const { return GetParam().height; }
    double scale() const { return static_cast<double>(height()) / kDesignHeight; }

    const SkyOverlay overlay = layOutOverlay(
        builtInCatalogue(), SkyProjection(kColumnZeroRa, height()), qtText(), language());
    // Everything is checked where it lies and one turn to either side.
    const double shifts[3] = {-4.0 * height(), 0, 4.0 * height()};
};

// A box that only touches a disc does not lie over it; the test's own places differ from the
// drawing's in the last bits.
constexpr double kTouch = 1e-6;

// How far `point` lies from the box; 0 inside it.
double distance(const SkyBox& box, SkyPixel point) {
    const double dx = std::max({box.left - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.top - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(dx, dy);
}

TEST_P(LabelPlacement, NoNameLiesOverAnotherNameARingOrABrightStar) {
    const std::vector<PlacedName>& names = overlay.names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const SkyBox& box = names[i].box;
        SCOPED_TRACE(std::string(names[i].text));
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.bottom(), height());
        for (const double shift : shifts) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_FALSE(box.intersects(names[j].box.shifted(shift))) << names[j].text;
            }
            for (const DeepSkyRing& ring : overlay.rings) {
                EXPECT_GE(distance(box, {ring.centre.x + shift, ring.centre.y}) + kTouch,
                          ring.radius)
                    << "ring at " << ring.centre.x << ", " << ring.centre.y;
            }
            for (const CatalogueStar& star : builtInCatalogue().stars) {
                if (star.magnitude >= 3.0) {
                    break;
                }
                const SkyPixel at = fixtures::expectedPlace(star.at, height());
                EXPECT_GE(distance(box, {at.x + shift, at.y}) + kTouch,
                          starRadius(star.magnitude) * scale())
                    << "star at " << at.x << ", " << at.y;
            }
        }
    }
}

TEST_P(LabelPlacement, EveryConstellationInTheBandIsNamed) {
    int inBand = 0;
    for (const NamedPoint& constellation : builtInCatalogue().constellationNames) {
        inBand += std::abs(constellation.at.dec) <= 42 && !constellation.nameIn(language()).empty();
    }
    const auto named =
        std::count_if(overlay.names.begin(), overlay.names.end(),
                      [](const auto& name) { return name.colour == kConstellationNameColour; });
    EXPECT_GT(inBand, 40);
    EXPECT_EQ(named, inBand);
}

// A name's glyphs lie inside its box, so that boxes kept apart keep the names apart; the faint
// edge of a glyph that overhangs its advance (a "J") may reach into the pixels next to the box,
// up to a pixel of the design height away.
TEST_P(LabelPlacement, EachNameIsDrawnInsideItsBox) {
    const TextStyle style{overlay.textSize, language()};
    const double slack = scale();
    const int margin = static_cast<int>(std::ceil(2 * overlay.textSize));
    for (const PlacedName& name : overlay.names) {
        const double left = std::floor(name.box.left) - margin;
        const double top = std::floor(name.box.top) - margin;
        Surface alone(static_cast<std::int32_t>(std::ceil(name.box.width)) + 2 * margin,
                      static_cast<std::int32_t>(std::ceil(name.box.height)) + 2 * margin);
        qtText().draw(alone, {name.baseline.x - left, name.baseline.y - top}, name.text, style,
                      0xFFFFFF);
        double outside = 0;
        int inked = 0;
        for (std::int32_t y = 0; y < alone.height(); ++y) {
            for (std::int32_t x = 0; x < alone.width(); ++x) {
                if (alone.pixel(x, y) == 0) {
                    continue;
                }
                ++inked;
                // How far the pixel lies beyond the box, from its nearest edge.
                const SkyBox pixel{left + x, top + y, 1, 1};
                outside =
                    std::max({outside, name.box.left - pixel.right(), pixel.left - name.box.right(),
                              name.box.top - pixel.bottom(), pixel.top - name.box.bottom()});
            }
        }
        EXPECT_GT(inked, 0) << name.text;
        EXPECT_LE(outside, slack) << name.text;
    }
}

// With the Moon and the planets of a moment in: their names keep clear of every name shown, of
// the rings, of the bright stars and of every body's disc, and no name shown lies over a disc.
TEST_P(LabelPlacement, TheBodiesAndTheirNamesCollideWithNothing) {
    const SkyProjection projection(kColumnZeroRa, height());
    // The last night of 2025, the first of 1950 and the first of 2100.
    for (const UnixSeconds moment : {1767139200LL, -631152000LL, 4102444800LL}) {
        SCOPED_TRACE(testing::Message() << "at " << moment);
        const BodyOverlay bodies = layOutBodies(overlay, solarSystemAt(moment), builtInCatalogue(),
                                                projection, qtText(), language());
        std::vector<SkyBox> shown;
        for (std::size_t i = 0; i < overlay.names.size(); ++i) {
            if (!bodies.hidesName[i]) {
                shown.push_back(overlay.names[i].box);
            }
        }
        for (const SkyBox& disc : bodies.discs) {
            for (const SkyBox& name : shown) {
                for (const double shift : shifts) {
                    EXPECT_FALSE(name.intersects(disc.shifted(shift)));
                }
            }
        }
        for (const PlacedName& name : bodies.names) {
            SCOPED_TRACE(std::string(name.text));
            EXPECT_GE(name.box.top, 0);
            EXPECT_LE(name.box.bottom(), height());
            for (const double shift : shifts) {
                for (const SkyBox& other : shown) {
                    EXPECT_FALSE(name.box.intersects(other.shifted(shift)));
                }
                for (const SkyBox& obstacle : overlay.obstacles) {
                    EXPECT_FALSE(name.box.intersects(obstacle.shifted(shift)));
                }
                for (const SkyBox& disc : bodies.discs) {
                    EXPECT_FALSE(name.box.intersects(disc.shifted(shift)));
                }
            }
            shown.push_back(name.box);
        }
        // Every body the language names has its name on the sky.
        std::size_t named = 0;
        for (const NamedPoint& body : builtInCatalogue().solarSystemNames) {
            named += !body.nameIn(language()).empty();
        }
        EXPECT_EQ(bodies.names.size(), named);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelPlacement, ::testing::ValuesIn(everyLayout()),
                         [](const auto& info) {
                             return info.param.language + "_" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace mirenza
