#pragma once

#include <cstdint>

#include "display/sky_view.h"

namespace mirenza {

// The sky of a screen taller than the sky was first drawn, drawn at the screen's own height.
// Only the columns that the display shows and a strip ahead of them are kept, in a ring: as the
// view moves on, the columns it has left are drawn over with the ones about to come, a strip at
// a time. A view about as wide as the turn keeps the whole turn and draws it once. Moving to the
// other sky has the ring drawn anew.
class SkyRing final : public SkyView {
public:
    SkyRing(const SkySource& source, ShownColumns shown, std::int32_t screenHeight);

    void moveTo(std::int32_t left, bool constellations) override;
    void drawPart(Surface& target, Point at) const override;
    std::size_t bytesHeld() const override { return ring_.ownedBytes(); }

    // The columns drawn ahead of the view, at most.
    static constexpr std::int32_t kAhead = 128;

private:
    // Draws the columns [from, to) of the endless sky into their places in the ring. Every
    // column of the sky that the display keeps is drawn here.
    void drawColumns(std::int64_t from, std::int64_t to);

    const SkySource& source_;
    std::int32_t turnWidth_;
    ShownColumns shown_;
    Surface ring_;
    bool constellations_ = false;
    // Columns of the endless sky, counted on from the first frame's left edge, which is sky
    // column viewLeft_ modulo the turn; endless column c lies in ring column c modulo the ring's
    // width.
    std::int64_t viewLeft_ = 0;
    std::int32_t lastLeft_ = 0;
    // The columns [keptFrom_, keptTo_) are in the ring.
    std::int64_t keptFrom_ = 0;
    std::int64_t keptTo_ = 0;
};

}  // namespace mirenza
