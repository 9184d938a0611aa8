/*
 * Keeps sky columns in a ring as tall as the screen: a whole turn wide, or the shown width plus
 * kAhead if that is less. moveTo turns each left edge into a growing endless column and draws only
 * the columns the ring still lacks. drawPart copies them out, wrapping at the ring's edge.
 */
#include "display/sky_ring.h"

#include <algorithm>

#include "display/wrapped_copy.h"

namespace mirenza {

SkyRing::SkyRing(const SkySource& source, ShownColumns shown, std::int32_t screenHeight)
    : source_(source),
      turnWidth_(skyTurnWidth(screenHeight)),
      shown_(shown),
      ring_(static_cast<std::int32_t>(
                std::min<std::int64_t>(turnWidth_, std::int64_t{shown.width} + kAhead)),
            screenHeight) {}

void SkyRing::moveTo(std::int32_t left, bool constellations) {
    // Taken modulo the turn, so a wrap back to column 0 still counts forward: with a turn of 3072,
    // moving from 3000 to 10 adds 82.
    viewLeft_ += ((left - lastLeft_) % turnWidth_ + turnWidth_) % turnWidth_;
    lastLeft_ = left;
    const std::int64_t shownFrom = viewLeft_ + shown_.first;
    if (constellations != constellations_) {
        constellations_ = constellations;
        // Marking nothing as kept makes the test below redraw the whole ring.
        keptFrom_ = keptTo_ = shownFrom;
    }
    const std::int32_t width = ring_.width();
    // A whole turn kept is drawn once; the constellation sky again each turn, for its bodies.
    const bool wholeTurnKept = width == turnWidth_ && keptTo_ - keptFrom_ == turnWidth_ &&
                               !(constellations_ && shownFrom - keptFrom_ >= turnWidth_);
    // Column c always sits in slot c modulo the ring's width, so kept columns from shownFrom on
    // stay put and only those from keptTo_ on are drawn.
    if (!wholeTurnKept && keptTo_ < shownFrom + std::min(shown_.width, width)) {
        // The ring then holds the columns from the first shown one on, as many as it takes.
        drawColumns(std::max(keptTo_, shownFrom), shownFrom + width);
        keptFrom_ = shownFrom;
        keptTo_ = shownFrom + width;
    }
}

void SkyRing::drawPart(Surface& target, Point at) const {
    const std::int32_t width = ring_.width();
    // View column at.x is endless column viewLeft_ + at.x.
    copyWrappedColumns(target, ring_, static_cast<std::int32_t>((viewLeft_ + at.x) % width), at.y);
}

void SkyRing::drawColumns(std::int64_t from, std::int64_t to) {
    const std::int32_t width = ring_.width();
    while (from < to) {
        const auto slot = static_cast<std::int32_t>(from % width);
        // Stops at the ring's right edge and wraps: width 500, columns 480 to 530 draw 20 at slot
        // 480, then 30 at slot 0.
        const auto count =
            static_cast<std::int32_t>(std::min<std::int64_t>(to - from, width - slot));
        Surface piece = Surface::borrow(ring_.row(0) + slot, count, ring_.height(), ring_.stride());
        // The sky is drawn at its column modulo the turn.
        source_.drawSky(piece, static_cast<std::int32_t>(from % turnWidth_), constellations_);
        from += count;
    }
}

}  // namespace mirenza
