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

// The columns of a view that a display draws: those of the monitors it shows, from view column
// `first` on. A saver for one monitor of a span keeps only that monitor's part of the sky.
struct ShownColumns {
    std::int32_t first = 0;
    std::int32_t width = 0;
};

// What a display keeps of its sky, and how a frame's view is cut out of it. Every row of a
// frame is a plain copy of kept pixels.
class SkyView {
public:
    virtual ~SkyView() = default;

    // Moves the view so that its left edge is sky column `left` (0 to the turn's width - 1) of
    // the star sky or the constellation sky, drawing whatever of that sky the shown columns need
    // and the view does not keep yet.
    virtual void moveTo(std::int32_t left, bool constellations) = 0;

    // Fills the target, up to the sky's height, with its part of the view where moveTo left it.
    // The target's top-left pixel is pixel `at` of the view (inside the shown columns, row 0 or
    // more): target pixel (x, y) shows sky column (left + at.x + x) modulo the turn, row
    // at.y + y, so a view wider than the turn shows the sky more than once, without a seam. A
    // target may be a whole monitor's frame or any strip of it.
    virtual void drawPart(Surface& target, Point at) const = 0;

    // The memory the view keeps for the whole run.
    virtual std::size_t bytesHeld() const = 0;
};

// The view for a screen, or for the span of several: up to the height the sky was first drawn at,
// the whole turn drawn at that height and squeezed to the screen's; above it, the sky drawn at the
// screen's own height, as much of it as shows and a little ahead.
std::unique_ptr<SkyView> makeSkyView(const SkySource& source, ShownColumns shown,
                                     std::int32_t viewHeight);

}  // namespace mirenza
