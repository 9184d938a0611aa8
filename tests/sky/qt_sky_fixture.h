#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "qt/qt_text_renderer.h"
#include "sky/built_in_catalogue.h"
#include "sky/sky_painter.h"

namespace mirenza::fixtures {

inline const QtTextRenderer& qtText() {
    static const QtTextRenderer text;
    return text;
}

// Every language the program's catalogue names something in, by its code there.
inline std::vector<std::string> catalogueLanguages() {
    std::set<std::string> codes;
    const SkyCatalogue& catalogue = builtInCatalogue();
    for (const auto* points : {&catalogue.constellationNames, &catalogue.starNames,
                               &catalogue.deepSkyNames, &catalogue.solarSystemNames}) {
        for (const NamedPoint& point : *points) {
            for (const auto& [code, text] : point.names) {
                if (code != kEveryOtherLanguage) {
                    codes.insert(code);
                }
            }
        }
    }
    return {codes.begin(), codes.end()};
}

// The program's Japanese skies drawn whole at one height, their names set by Qt.
struct DrawnSky {
    explicit DrawnSky(std::int32_t height)
        : painter(builtInCatalogue(), height, "ja", qtText()),
          stars(painter.turnWidth(), height),
          constellations(painter.turnWidth(), height) {
        painter.draw(stars, 0, false);
        painter.draw(constellations, 0, true);
    }

    SkyPainter painter;
    Surface stars;
    Surface constellations;
};

// Drawn once per height and kept for every case that looks at it: a turn at 2160 rows is 75 MB
// and takes a good part of a second.
inline const DrawnSky& japaneseSky(std::int32_t height) {
    static std::map<std::int32_t, std::unique_ptr<DrawnSky>> drawn;
    std::unique_ptr<DrawnSky>& sky = drawn[height];
    if (!sky) {
        sky = std::make_unique<DrawnSky>(height);
    }
    return *sky;
}

}  // namespace mirenza::fixtures
