#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/rect.h"
#include "platform/surface.h"
#include "sky/sky_source.h"

namespace mirenza {

// The columns of one full turn of the sky on a screen of the given height: four heights, so
// that the sky keeps its proportions.
std::int32_t skyTurnWidth(std::int32_t screenHeight);

// What a display keeps of its sky, and how a frame's view is cut out of it. Every row of a
// frame is a plain copy of kept pixels.
class SkyView {
public:
    virtual ~SkyView() = default;

    // Fills the frame, up to the sky's height, with its part of the view whose left edge is sky
    // column `left` (0 to the turn's width - 1) of the star sky or the constellation sky. The
    // frame's top-left pixel is pixel `at` of the view (at most the view's size, both 0 or
    // more): frame pixel (x, y) shows sky column (left + at.x + x) modulo the turn, row at.y + y,
    // so a view wider than the turn shows the sky more than once, without a seam. The parts of
    // one view, one per monitor, are drawn with the same `left` one after another.
    virtual void drawView(Surface& frame, std::int32_t left, bool constellations, Point at) = 0;

    // The memory the view keeps for the whole run.
    virtual std::size_t bytesHeld() const = 0;
};

// The view for a screen, or for the span of several: up to the height the sky was first drawn at,
// the whole turn drawn at that height and squeezed to the screen's; above it, the sky drawn at the
// screen's own height, as much of it as shows and a little ahead.
std::unique_ptr<SkyView> makeSkyView(const SkySource& source, std::int32_t viewWidth,
                                     std::int32_t viewHeight);

}  // namespace mirenza
