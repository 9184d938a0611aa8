#include "display/sky_ring.h"

#include <algorithm>

#include "display/wrapped_copy.h"

namespace mirenza {

SkyRing::SkyRing(const SkySource& source, std::int32_t screenWidth, std::int32_t screenHeight)
    : source_(source),
      turnWidth_(skyTurnWidth(screenHeight)),
      viewWidth_(screenWidth),
      ring_(static_cast<std::int32_t>(
                std::min<std::int64_t>(turnWidth_, std::int64_t{screenWidth} + kAhead)),
            screenHeight) {}

void SkyRing::drawView(Surface& frame, std::int32_t left, bool constellations, Point at) {
    viewLeft_ += ((left - lastLeft_) % turnWidth_ + turnWidth_) % turnWidth_;
    lastLeft_ = left;
    if (constellations != constellations_) {
        constellations_ = constellations;
        keptFrom_ = keptTo_ = viewLeft_;
    }
    const std::int32_t width = ring_.width();
    const bool wholeTurnKept = width == turnWidth_ && keptTo_ - keptFrom_ == turnWidth_;
    if (!wholeTurnKept && keptTo_ < viewLeft_ + std::min(viewWidth_, width)) {
        // The ring then holds the columns from the view's left edge on, as many as it takes.
        drawColumns(std::max(keptTo_, viewLeft_), viewLeft_ + width);
        keptFrom_ = viewLeft_;
        keptTo_ = viewLeft_ + width;
    }
    copyWrappedColumns(frame, ring_, static_cast<std::int32_t>((viewLeft_ + at.x) % width), at.y);
}

void SkyRing::drawColumns(std::int64_t from, std::int64_t to) {
    const std::int32_t width = ring_.width();
    while (from < to) {
        const auto slot = static_cast<std::int32_t>(from % width);
        const auto count =
            static_cast<std::int32_t>(std::min<std::int64_t>(to - from, width - slot));
        Surface piece = Surface::borrow(ring_.row(0) + slot, count, ring_.height(), ring_.stride());
        source_.drawSky(piece, static_cast<std::int32_t>(from % turnWidth_), constellations_);
        from += count;
    }
}

}  // namespace mirenza
