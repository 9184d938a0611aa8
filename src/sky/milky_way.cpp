#include "sky/milky_way.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mirenza {

namespace {

// Sub-columns per pixel column; rows get exact coverage, so only columns are sampled.
constexpr int kColumnSamples = 4;
constexpr int kDegrees = 360;

double wrapDegrees(double degrees) {  // into (-180, 180]
    while (degrees > 180.0) {
        degrees -= 360.0;
    }
    while (degrees <= -180.0) {
        degrees += 360.0;
    }
    return degrees;
}

int degreeOf(double ra) {
    const int degree = static_cast<int>(std::floor(ra)) % kDegrees;
    return degree < 0 ? degree + kDegrees : degree;
}

// Neighbours on each side that a smoothed point is the mean of, nearer ones weighing more.
constexpr int kSmoothingReach = 4;

}  // namespace

std::vector<std::vector<SkyPoint>> smoothedOutline(
    const std::vector<std::vector<SkyPoint>>& outline) {
    std::vector<std::vector<SkyPoint>> smoothed;
    smoothed.reserve(outline.size());
    for (const auto& ring : outline) {
        // A ring repeats its first point at its end; the mean runs round it.
        const bool closed = ring.size() > 1 && ring.front().ra == ring.back().ra &&
                            ring.front().dec == ring.back().dec;
        const std::size_t count = closed ? ring.size() - 1 : ring.size();
        std::vector<SkyPoint> points;
        points.reserve(ring.size());
        for (std::size_t i = 0; i < count; ++i) {
            double ra = 0;
            double dec = 0;
            double weights = 0;
            for (int offset = -kSmoothingReach; offset <= kSmoothingReach; ++offset) {
                const auto at = static_cast<std::ptrdiff_t>(i) + offset;
                if (!closed && (at < 0 || at >= static_cast<std::ptrdiff_t>(count))) {
                    continue;
                }
                const auto n = static_cast<std::ptrdiff_t>(count);
                const SkyPoint& neighbour = ring[static_cast<std::size_t>((at % n + n) % n)];
                const double weight = kSmoothingReach + 1 - std::abs(offset);
                // Right ascension measured from this point, so that a ring across 0 h stays whole.
                ra += weight * wrapDegrees(neighbour.ra - ring[i].ra);
                dec += weight * neighbour.dec;
                weights += weight;
            }
            double smoothRa = ring[i].ra + ra / weights;
            smoothRa -= 360.0 * std::floor(smoothRa / 360.0);
            points.push_back({smoothRa, dec / weights});
        }
        if (closed && !points.empty()) {
            points.push_back(points.front());
        }
        smoothed.push_back(std::move(points));
    }
    return smoothed;
}

MilkyWay::MilkyWay(const std::vector<std::vector<SkyPoint>>& outline) : edgesByDegree_(kDegrees) {
    // An edge runs the short way round; it goes to every degree it spans and one more on each
    // side, so that rounding at a degree's border never loses it.
    for (const auto& ring : outline) {
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const double start = ring[i].ra;
            const double span = wrapDegrees(ring[i + 1].ra - start);
            const double west = std::min(start, start + span);
            const double east = std::max(start, start + span);
            for (int degree = static_cast<int>(std::floor(west)) - 1;
                 degree <= static_cast<int>(std::floor(east)) + 1; ++degree) {
                edgesByDegree_[static_cast<std::size_t>(degreeOf(degree))].push_back(
                    {ring[i], ring[i + 1]});
            }
        }
    }
    // A meridian crosses at most the edges of its degree: with room for them all, drawing ahead
    // while the saver runs allocates nothing.
    std::size_t most = 0;
    for (const auto& edges : edgesByDegree_) {
        most = std::max(most, edges.size());
    }
    crossings_.reserve(most);
}

// The edge's end points count on one side only, so a ring that touches the meridian and turns
// back crosses it twice or not at all.
void MilkyWay::crossings(double ra, std::vector<double>& found) const {
    found.clear();
    for (const Edge& edge : edgesByDegree_[static_cast<std::size_t>(degreeOf(ra))]) {
        const double fromStart = wrapDegrees(edge.from.ra - ra);
        const double fromEnd = fromStart + wrapDegrees(edge.to.ra - edge.from.ra);
        if ((fromStart > 0) != (fromEnd > 0)) {
            const double t = fromStart / (fromStart - fromEnd);
            found.push_back(edge.from.dec + t * (edge.to.dec - edge.from.dec));
        }
    }
    std::sort(found.begin(), found.end(), std::greater<>());
}

void MilkyWay::addCoverage(std::vector<float>& coverage, ColumnRange columns,
                           const SkyProjection& projection) const {
    const float sampleWeight = 1.0f / kColumnSamples;
    const std::int32_t height = projection.height();
    std::vector<double>& decs = crossings_;
    for (int column = columns.first; column < columns.end(); ++column) {
        float* const cell = coverage.data() + (column - columns.first);
        for (int sample = 0; sample < kColumnSamples; ++sample) {
            const double x = column + (sample + 0.5) / kColumnSamples;
            crossings(projection.toSky({x, 0}).ra, decs);
            // Entering and leaving alternate from the pole down: pairs of crossings bound the band.
            for (std::size_t i = 0; i + 1 < decs.size(); i += 2) {
                const double top = projection.toImage({0, decs[i]}).y;
                const double bottom = projection.toImage({0, decs[i + 1]}).y;
                const int firstRow = std::max(0, static_cast<int>(top));
                const int lastRow = std::min(height - 1, static_cast<int>(bottom));
                for (int row = firstRow; row <= lastRow; ++row) {
                    const double covered =
                        std::min<double>(row + 1, bottom) - std::max<double>(row, top);
                    cell[static_cast<std::size_t>(row) * columns.count] +=
                        sampleWeight * static_cast<float>(covered);
                }
            }
        }
    }
}

}  // namespace mirenza
