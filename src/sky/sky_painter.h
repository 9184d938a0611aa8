#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "sky/milky_way.h"
#include "sky/sky_catalogue.h"
#include "sky/sky_overlay.h"
#include "sky/sky_projection.h"
#include "sky/star_field.h"
#include "sky/text_renderer.h"

namespace mirenza {

// Draws the two skies from the catalogue at one height: the star sky (the Milky Way and the
// stars) and the constellation sky (the same with the figures, rings and names in a language,
// and, given a moment, the Moon and the planets as they are then).
// Any range of columns can be drawn on its own and comes out as the same pixels as that part
// of the whole turn, so a display can keep only what shows and draw ahead of the view.
class SkyPainter {
public:
    // The catalogue and the text engine must outlive the painter.
    SkyPainter(const SkyCatalogue& catalogue, std::int32_t height, std::string language,
               const TextRenderer& text);

    const SkyProjection& projection() const { return projection_; }
    std::int32_t turnWidth() const { return projection_.width(); }
    std::int32_t height() const { return projection_.height(); }

    // Fills `target` (the sky's height, at most a turn wide) with the sky's columns from
    // `firstColumn` on, wrapping at the end of the turn; the constellation sky with the bodies of
    // `moment` when there is one.
    void draw(Surface& target, std::int32_t firstColumn, bool constellations,
              std::optional<UnixSeconds> moment = std::nullopt) const;

    // The constellation sky's layout, made when first needed.
    const SkyOverlay& overlay() const;
    // The bodies over it at a moment, laid out once for the moment last asked for.
    const BodyOverlay& bodies(UnixSeconds moment) const;

private:
    void drawStars(Surface& target, ColumnRange columns) const;
    void drawOverlay(Surface& target, ColumnRange columns, const BodyOverlay* bodies) const;

    const SkyCatalogue& catalogue_;
    SkyProjection projection_;
    MilkyWay milkyWay_;
    StarField stars_;
    std::string language_;
    const TextRenderer& text_;
    mutable std::optional<SkyOverlay> overlay_;
    mutable std::optional<UnixSeconds> bodiesMoment_;
    mutable BodyOverlay bodies_;
    // Kept between calls so that drawing ahead allocates nothing.
    mutable std::vector<Light> light_;
    mutable std::vector<float> coverage_;
};

}  // namespace mirenza
