/*
 * Keeps one full turn of the sky, drawn at the design height and stretched to the screen's height,
 * and copies wrapped columns from it in drawPart. moveTo must run before drawing to set the
 * offset. It redraws the turn when the sky swaps, and also for the constellation sky once it has
 * moved a whole turn since it was drawn.
 */
#include "display/scaled_sky.h"

#include "display/wrapped_copy.h"
#include "sky/sky_projection.h"

namespace mirenza {

ScaledSky::ScaledSky(const SkySource& source, std::int32_t screenHeight)
    : source_(source), height_(screenHeight), turnWidth_(skyTurnWidth(screenHeight)) {
    scale(false);
}

void ScaledSky::scale(bool constellations) {
    // The old sky goes first, so that the two are never held at once.
    pixels_ = Surface(0, 0);
    Surface panorama(skyTurnWidth(kDesignHeight), kDesignHeight);
    source_.drawSky(panorama, 0, constellations);
    Surface scaled(turnWidth_, height_);
    stretchBlt(scaled, {0, 0, scaled.width(), scaled.height()}, panorama,
               {0, 0, panorama.width(), panorama.height()}, RasterOp::SrcCopy,
               StretchMode::OrScans);
    pixels_ = std::move(scaled);
    constellations_ = constellations;
    movedSinceDrawn_ = 0;
}

void ScaledSky::moveTo(std::int32_t left, bool constellations) {
    // Adds the columns moved forward, modulo a turn.
    movedSinceDrawn_ += ((left - left_) % turnWidth_ + turnWidth_) % turnWidth_;
    if (constellations != constellations_ || (constellations && movedSinceDrawn_ >= turnWidth_)) {
        scale(constellations);
    }
    left_ = left;
}

void ScaledSky::drawPart(Surface& target, Point at) const {
    copyWrappedColumns(target, pixels_, (left_ + at.x) % turnWidth_, at.y);
}

}  // namespace mirenza
