/*
 * Draws the sky through a SkyPainter made on first use and made again whenever the target's height
 * changes.
 */
#include "sky/painted_sky.h"

#include <utility>

namespace mirenza {

PaintedSky::PaintedSky(const SkyCatalogue& catalogue, std::string language,
                       const TextRenderer& text, SkyMoment moment)
    : catalogue_(catalogue),
      language_(std::move(language)),
      text_(text),
      moment_(std::move(moment)) {}

void PaintedSky::drawSky(Surface& target, std::int32_t firstColumn, bool constellations) const {
    if (!painter_ || painter_->height() != target.height()) {
        painter_.emplace(catalogue_, target.height(), language_, text_);
    }
    // The moment is asked only when the constellation sky is drawn and a moment function is set;
    // otherwise the painter gets no moment and draws no bodies.
    painter_->draw(target, firstColumn, constellations,
                   constellations && moment_ ? std::optional(moment_()) : std::nullopt);
}

}  // namespace mirenza
