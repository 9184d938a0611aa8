#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

    // Fills the frame, up to the sky's height, with the view whose left edge is sky column
    // `left` (0 to the turn's width - 1) of the star sky or the constellation sky: frame column
    // x shows sky column (left + x) modulo the turn, so a frame wider than the turn shows the
    // sky more than once, without a seam.
    virtual void drawView(Surface& frame, std::int32_t left, bool constellations) = 0;

    // The memory the view keeps for the whole run.
    virtual std::size_t bytesHeld() const = 0;
};

// The view for a screen: up to the height the sky was first drawn at, the whole turn drawn at
// that height and squeezed to the screen's; above it, the sky drawn at the screen's own height,
// as much of it as shows and a little ahead.
std::unique_ptr<SkyView> makeSkyView(const SkySource& source, std::int32_t screenWidth,
                                     std::int32_t screenHeight);

}  // namespace mirenza
