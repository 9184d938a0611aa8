#pragma once

#include <optional>
#include <string>

#include "sky/sky_catalogue.h"
#include "sky/sky_moment.h"
#include "sky/sky_painter.h"
#include "sky/sky_source.h"
#include "sky/text_renderer.h"

namespace mirenza {

// The skies drawn from the catalogue, their names in one language; the constellation sky with the
// Moon and the planets as they are at the moment `moment` gives whenever it is drawn (none
// without one).
class PaintedSky final : public SkySource {
public:
    // The catalogue and the text engine must outlive the sky.
    PaintedSky(const SkyCatalogue& catalogue, std::string language, const TextRenderer& text,
               SkyMoment moment = {});

    void drawSky(Surface& target, std::int32_t firstColumn, bool constellations) const override;

private:
    const SkyCatalogue& catalogue_;
    std::string language_;
    const TextRenderer& text_;
    SkyMoment moment_;
    // For the height last asked for; a display asks for one height only.
    mutable std::optional<SkyPainter> painter_;
};

}  // namespace mirenza
