/*
 * Mixes colours and draws antialiased segments and rings onto a surface. blendWithin visits the
 * pixels of a box around the shape, clipped to the target, and asks a coverage function, at each
 * pixel's centre, how much of the colour to mix in. blendSegment and blendRing give coverage from
 * the centre's distance to the stroke's edge. Coverage is 0.5 on the edge and ramps to full or
 * none over one pixel.
 */
#include "sky/overlay_raster.h"

#include <algorithm>
#include <cmath>

namespace mirenza {

// Linear in each channel, rounded half away from zero: black under white at share 0.5 gives 127.5,
// so 128 in each channel.
std::uint32_t mixColour(std::uint32_t under, std::uint32_t over, double share) {
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = (under >> shift) & 0xFF;
        const double b = (over >> shift) & 0xFF;
        result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
    }
    return result;
}

namespace {

// Blends the colour into each pixel of the target between the two corners by the share of it
// that share(centreX, centreY) gives, clamped to 0 to 1.
template <typename Share>
void blendWithin(Surface& target, double left, double top, double right, double bottom,
                 std::uint32_t colour, Share share) {
    // A box wholly off the target leaves first above last, so nothing is visited.
    const int firstX = std::max(0, static_cast<int>(std::floor(left)));
    const int lastX = std::min(target.width() - 1, static_cast<int>(std::floor(right)));
    const int firstY = std::max(0, static_cast<int>(std::floor(top)));
    const int lastY = std::min(target.height() - 1, static_cast<int>(std::floor(bottom)));
    for (int y = firstY; y <= lastY; ++y) {
        std::uint32_t* const row = target.row(y);
        for (int x = firstX; x <= lastX; ++x) {
            // Clamped, so the coverage functions may return any value and pixels well inside or
            // outside need no special case.
            const double covered = std::clamp(share(x + 0.5, y + 0.5), 0.0, 1.0);
            if (covered > 0) {
                row[x] = mixColour(row[x], colour, covered);
            }
        }
    }
}

}  // namespace

void blendSegment(Surface& target, SkyPixel from, SkyPixel to, double width, std::uint32_t colour) {
    const double half = width / 2;
    // One more pixel than half the width, so the pixels where coverage ramps down are still
    // visited.
    const double reach = half + 1;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // With no direction to measure along, a zero-length segment draws nothing, not even its square
    // ends.
    if (length == 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    blendWithin(target, std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                std::max(from.x, to.x) + reach, std::max(from.y, to.y) + reach, colour,
                [&](double x, double y) {
                    // The centre's distance along the segment from `from`, and its distance from
                    // the middle line.
                    const double along = (x - from.x) * ux + (y - from.y) * uy;
                    const double across = std::abs((x - from.x) * uy - (y - from.y) * ux);
                    // How far the pixel's centre lies outside the stroke's rectangle, less half
                    // a pixel: a pixel whose centre is on the edge is half covered.
                    const double outsideAlong = std::max(-half - along, along - length - half);
                    const double outside = std::max(outsideAlong, across - half);
                    // For width 2, a centre 1.5 from the middle line is 0.5 outside, so it takes
                    // 0.
                    return 0.5 - outside;
                });
}

void blendRing(Surface& target, SkyPixel centre, double radius, double width,
               std::uint32_t colour) {
    const double reach = radius + width / 2 + 1;
    blendWithin(target, centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
                colour, [&](double x, double y) {
                    const double distance = std::hypot(x - centre.x, y - centre.y);
                    // For radius 10 and width 1, a centre at distance 10.5 lies on the stroke's
                    // edge: 0.5 + 0.5 - 0.5 = 0.5.
                    return 0.5 + width / 2 - std::abs(distance - radius);
                });
}

}  // namespace mirenza
