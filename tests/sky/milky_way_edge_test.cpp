// The Milky Way's edge on a tall screen bends smoothly, as the stars, lines and names there are
// drawn: the outline's grid, whose steps are under a pixel at the design height, must not show
// as stairs of a few pixels at 2160 rows. (At 768 rows and fewer the frames' checksum tables
// hold every pixel as it was.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "qt_sky_fixture.h"

namespace mirenza {
namespace {

// The share of a pixel of the star sky that the band covers, from its green level over the
// bare sky's 4 and the band's 60; none where a star's light is mixed in (its red and blue leave
// the line from the bare sky's to the band's grey).
std::optional<double> bandShare(std::uint32_t pixel) {
    const double red = (pixel >> 16) & 0xFF;
    const double green = (pixel >> 8) & 0xFF;
    const double blue = pixel & 0xFF;
    const double share = (green - 4) / 56;
    if (share < -0.02 || share > 1.02 || std::abs(red - (2 + 58 * share)) > 1.5 ||
        std::abs(blue - (3 + 57 * share)) > 1.5) {
        return std::nullopt;
    }
    return std::clamp(share, 0.0, 1.0);
}

// Where the edge crosses a line of pixels, to a fraction of a pixel: a crossing whose whole
// transition lies in a few pixels, band on one side and bare sky on the other.
struct Crossing {
    double at;
    bool bandFirst;
};

constexpr int kTransition = 3;  // pixels on each side of a crossing that take in its transition

std::vector<Crossing> crossings(const std::vector<double>& shares, const std::vector<bool>& known) {
    std::vector<Crossing> found;
    const int count = static_cast<int>(shares.size());
    for (int x = kTransition; x + kTransition < count; ++x) {
        const bool before = shares[x - 1] >= 0.5;
        if (before == (shares[x] >= 0.5)) {
            continue;
        }
        const int left = x - kTransition;
        const int right = x + kTransition;  // exclusive
        bool clean = true;
        double covered = 0;
        for (int i = left; i < right && clean; ++i) {
            clean = known[i];
            covered += shares[i];
        }
        const double first = shares[left];
        const double last = shares[right - 1];
        clean = clean && (before ? first > 0.98 && last < 0.02 : first < 0.02 && last > 0.98);
        if (clean) {
            found.push_back({before ? left + covered : right - covered, before});
        }
    }
    return found;
}

// How much the edge bends from one line of pixels to the next: for three lines in a row that
// the edge crosses within a pixel and a half of each other, how far the middle crossing lies off
// the straight way between the outer two, twice over. A smooth edge bends by small fractions of
// a pixel; a stair of the grid moves the edge by its width in one line and not at all in the
// next. Sorted, smallest first.
std::vector<double> bendsAlong(const Surface& sky, bool rows) {
    const int lines = rows ? sky.height() : sky.width();
    const int length = rows ? sky.width() : sky.height();
    std::vector<std::vector<Crossing>> found(static_cast<std::size_t>(lines));
    std::vector<double> shares(static_cast<std::size_t>(length));
    std::vector<bool> known(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            const auto share = bandShare(rows ? sky.pixel(i, line) : sky.pixel(line, i));
            known[i] = share.has_value();
            shares[i] = share.value_or(0);
        }
        found[line] = crossings(shares, known);
    }
    auto next = [](const std::vector<Crossing>& line, const Crossing& from) {
        std::optional<double> nearest;
        for (const Crossing& c : line) {
            if (c.bandFirst == from.bandFirst && std::abs(c.at - from.at) <= 1.5 &&
                (!nearest || std::abs(c.at - from.at) < std::abs(*nearest - from.at))) {
                nearest = c.at;
            }
        }
        return nearest;
    };
    std::vector<double> bends;
    for (int line = 1; line + 1 < lines; ++line) {
        for (const Crossing& middle : found[line]) {
            const auto before = next(found[line - 1], middle);
            const auto after = next(found[line + 1], middle);
            if (before && after) {
                bends.push_back(std::abs(*before + *after - 2 * middle.at));
            }
        }
    }
    std::sort(bends.begin(), bends.end());
    return bends;
}

// Drawn from the outline as it is, the edge here bends by about a pixel at one crossing in a
// hundred, and by up to a pixel and three quarters.
TEST(MilkyWayEdge, BendsSmoothlyAt2160Rows) {
    const Surface& sky = fixtures::japaneseSky(2160).stars;
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "crossing rows" : "crossing columns");
        const std::vector<double> bends = bendsAlong(sky, rows);
        ASSERT_GT(bends.size(), 2000u) << "the edge is found along its length";
        EXPECT_LT(bends[bends.size() * 99 / 100], 0.5) << "at one crossing in a hundred";
        EXPECT_LT(bends.back(), 1.0) << "at any crossing";
    }
}

}  // namespace
}  // namespace mirenza
