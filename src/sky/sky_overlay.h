#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sky/sky_catalogue.h"
#include "sky/sky_projection.h"
#include "sky/text_renderer.h"

namespace mirenza {

// A rectangle in sky pixels. Two boxes that only touch do not intersect.
struct SkyBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool intersects(const SkyBox& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() &&
               other.top < bottom();
    }
    SkyBox shifted(double dx) const { return {left + dx, top, width, height}; }
};

struct PlacedName {
    std::string_view text;
    SkyPixel baseline;  // the start of the text's baseline
    SkyBox box;         // what the name keeps free: its line and a small margin
    std::uint32_t colour;
};

struct SkySegment {
    SkyPixel from;
    SkyPixel to;  // may lie beyond the turn's width when the segment crosses the join
};

// The ring drawn on a deep-sky object.
struct DeepSkyRing {
    SkyPixel centre;
    double radius;
};

// What the constellation sky draws over the star sky, laid out once for a size and a language:
// the figures, a ring on each deep-sky object and the names, none of them over another name, a
// ring or a star brighter than magnitude 3. Places are in pixels of the turn; whatever crosses
// the join is drawn on both sides of it.
struct SkyOverlay {
    double lineWidth = 0;
    double textSize = 0;
    std::vector<SkySegment> figureLines;
    std::vector<DeepSkyRing> rings;
    std::vector<PlacedName> names;
    // What the names keep clear of: the bright stars and the rings.
    std::vector<SkyBox> obstacles;
};

inline constexpr std::uint32_t kFigureColour = 0x8C2020;
inline constexpr std::uint32_t kConstellationNameColour = 0x6090FF;
inline constexpr std::uint32_t kStarNameColour = 0xFFDE60;
inline constexpr std::uint32_t kDeepSkyColour = 0x64D678;

// The catalogue's names are kept by reference: the catalogue must outlive the overlay.
SkyOverlay layOutOverlay(const SkyCatalogue& catalogue, const SkyProjection& projection,
                         const TextRenderer& text, std::string_view language);

}  // namespace mirenza
