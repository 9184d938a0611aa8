#pragma once

#include <QString>
#include <vector>

namespace mirenza::skygen {

// Equatorial coordinates in degrees: right ascension 0 to 360, declination -90 to 90.
struct SkyPoint {
    double ra = 0;
    double dec = 0;
};

struct Star {
    SkyPoint at;
    double magnitude = 0;
    double colourIndex = 0;  // B-V
};

// A label and the point it names.
struct SkyName {
    SkyPoint at;
    QString text;
    double magnitude = 0;  // orders names of the same kind, brightest first
};

struct Catalogue {
    std::vector<Star> stars;                             // brightest first
    std::vector<std::vector<SkyPoint>> figureLines;      // polylines of the constellation figures
    std::vector<SkyName> constellationNames;             // at the catalogue's label points
    std::vector<SkyName> starNames;                      // Japanese proper names of bright stars
    std::vector<SkyName> deepSkyNames;                   // Messier objects, "name (Mnn)"
    std::vector<std::vector<SkyPoint>> milkyWayOutline;  // rings; the band lies between them
};

// Reads the catalogue's data folder (the package's data/ directory). Throws std::runtime_error
// naming the file when one is missing or malformed.
Catalogue loadCatalogue(const QString& dataFolder);

}  // namespace mirenza::skygen
