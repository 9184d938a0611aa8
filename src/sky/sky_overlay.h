#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sky/body_places.h"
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
inline constexpr std::uint32_t kBodyNameColour = 0xF0B4E8;

// The catalogue's names are kept by reference: the catalogue must outlive the overlay.
SkyOverlay layOutOverlay(const SkyCatalogue& catalogue, const SkyProjection& projection,
                         const TextRenderer& text, std::string_view language);

// The Moon or a planet where the projection puts it at a moment.
struct PlacedBody {
    SolarSystemBody body;
    SkyPixel at;
    double radius;  // of its disc, in pixels
    // A planet's light at the middle of its disc, as a star of its magnitude gives it (each
    // channel 0 to 1), and whether it glows as the brightest stars do.
    float red;
    float green;
    float blue;
    bool glows;
    // The direction of the sun from the Moon on the picture's axes: x to the right, y down, z
    // towards the viewer; the half of the Moon that faces it is lit.
    Vector3 sunward;
};

// The bodies of a moment over the constellation sky, with their names, which the same placement
// keeps clear of the bright stars, the rings and each other. A name of the overlay that a body's
// disc or name would cover is hidden for that moment.
struct BodyOverlay {
    std::vector<PlacedBody> bodies;
    std::vector<PlacedName> names;
    std::vector<bool> hidesName;  // for each of the overlay's names
    std::vector<SkyBox> discs;    // what each body's disc keeps free
};

// The bodies' names are kept by reference: the catalogue must outlive the result.
BodyOverlay layOutBodies(const SkyOverlay& overlay, const SolarSystemPlaces& places,
                         const SkyCatalogue& catalogue, const SkyProjection& projection,
                         const TextRenderer& text, std::string_view language);

}  // namespace mirenza
