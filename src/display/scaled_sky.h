#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace mirenza {

// The columns of one full turn of the sky on a screen of the given height: the 3072 x 768
// panorama scaled by height / 768 in both directions, 3072 x height / 768 = 4 x height.
std::int32_t skyTurnWidth(std::int32_t screenHeight);

// A sky panorama as a screen of some height shows it, scaled by the same factor in both
// directions. Sky column g and row v show the panorama's columns and rows that the stretch of
// the whole panorama onto 4H x H gives them: floor(g x 768 / H) when enlarged, every pixel
// from there up to the next one's merged with OR when squeezed, so that one-pixel stars survive.
//
// The sky is scaled once, here, to its full width, and in height only as far as the panorama's
// 768 rows: a taller screen shows some rows twice or more, and a frame copies such a row from
// the one above it instead of keeping it twice. Every row of a frame is thus a plain copy.
class ScaledSky {
public:
    ScaledSky(const Surface& panorama, std::int32_t screenHeight);

    std::int32_t turnWidth() const { return turnWidth_; }

    // Fills the frame, up to the sky's height, with the view whose left edge is sky column
    // `left` (0 to turnWidth() - 1): frame column x shows sky column (left + x) modulo the
    // turn, so a frame wider than the turn shows the sky more than once, without a seam.
    void drawView(Surface& frame, std::int32_t left) const;

    // The memory the sky keeps for the whole run.
    std::size_t bytesHeld() const;

private:
    void drawRow(std::uint32_t* target, std::int32_t width, std::int32_t left,
                 std::int32_t sourceRow) const;

    std::int32_t turnWidth_;
    std::int32_t height_;
    Surface pixels_;
    // Which row of pixels_ each frame row shows; empty when they are one to one.
    std::vector<std::int32_t> rowOf_;
};

}  // namespace mirenza
