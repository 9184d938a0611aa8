#pragma once

#include <cstdint>

#include "display/sky_view.h"

namespace mirenza {

// The sky of a screen at most as high as the sky was first drawn (768 rows): the whole turn is
// drawn at 768 rows and squeezed onto 4H x H once, its pixels merged with OR so that one-pixel
// stars survive. Sky column g and row v show the drawn columns and rows that the stretch of the
// whole panorama gives them. Only one sky is kept: a frame that asks for the other draws it anew
// in its place. The constellation sky is drawn again each time the view has gone a turn, so that
// its Moon and planets keep up with the hours.
class ScaledSky final : public SkyView {
public:
    ScaledSky(const SkySource& source, std::int32_t screenHeight);

    void moveTo(std::int32_t left, bool constellations) override;
    void drawPart(Surface& target, Point at) const override;
    std::size_t bytesHeld() const override { return pixels_.ownedBytes(); }

private:
    void scale(bool constellations);

    const SkySource& source_;
    std::int32_t height_;
    std::int32_t turnWidth_;
    Surface pixels_{0, 0};
    bool constellations_ = false;
    std::int32_t left_ = 0;
    std::int64_t movedSinceDrawn_ = 0;  // columns the view has moved on since the sky was drawn
};

}  // namespace mirenza
