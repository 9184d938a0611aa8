#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirenza {

// Equatorial coordinates in degrees: right ascension 0 to 360, declination -90 to 90.
struct SkyPoint {
    double ra = 0;
    double dec = 0;
};

// A star's light, each channel 0 to 1 at full brightness.
struct StarColour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct CatalogueStar {
    SkyPoint at;
    double magnitude = 0;
    StarColour colour;
};

// The code of the name a point goes by in a language the catalogue has no name in for it.
inline constexpr std::string_view kEveryOtherLanguage = "*";

// A point the sky names, with its name in each language the catalogue has it in: pairs of a
// language code and the UTF-8 text, "en" among them, and perhaps one for every other language.
struct NamedPoint {
    SkyPoint at;
    double magnitude = 0;  // orders names of the same kind, brightest first
    std::vector<std::pair<std::string, std::string>> names;

    // The name in `language` (English for "", no language); where the catalogue has none in it,
    // the name for every other language, else the English one (but for Japanese, which names
    // only what it has a name for); "" when there is none.
    std::string_view nameIn(std::string_view language) const;
};

// Everything the sky is drawn from.
struct SkyCatalogue {
    std::vector<CatalogueStar> stars;                    // brightest first
    std::vector<std::vector<SkyPoint>> figureLines;      // polylines of the constellation figures
    std::vector<NamedPoint> constellationNames;          // at the catalogue's label points
    std::vector<NamedPoint> starNames;                   // bright stars, brightest first
    std::vector<NamedPoint> deepSkyNames;                // Messier objects, brightest first
    std::vector<std::vector<SkyPoint>> milkyWayOutline;  // rings; the band lies between them
    // The Moon, Mercury, Venus, Mars, Jupiter and Saturn, in that order, named; their magnitude
    // is the absolute one (H), their place is not kept but worked out for a moment.
    std::vector<NamedPoint> solarSystemNames;
};

// The catalogue's code for a language the system names by its ISO code ("cs" is "cz" there).
std::string_view catalogueLanguage(std::string_view language);

}  // namespace mirenza
