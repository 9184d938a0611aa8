#include "skygen/milky_way.h"

#include <algorithm>
#include <functional>

namespace mirenza::skygen {

namespace {

// Sub-columns per pixel column; rows get exact coverage, so only columns are sampled.
constexpr int kColumnSamples = 4;

double wrapDegrees(double degrees) {  // into (-180, 180]
    while (degrees > 180.0) {
        degrees -= 360.0;
    }
    while (degrees <= -180.0) {
        degrees += 360.0;
    }
    return degrees;
}

// Declinations at which the rings cross the meridian `ra`, north first. An edge runs the short
// way round; its end points count on one side only, so a ring that touches the meridian and turns
// back crosses it twice or not at all.
std::vector<double> crossings(const std::vector<std::vector<SkyPoint>>& rings, double ra) {
    std::vector<double> found;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const double fromStart = wrapDegrees(ring[i].ra - ra);
            const double fromEnd = fromStart + wrapDegrees(ring[i + 1].ra - ring[i].ra);
            if ((fromStart > 0) != (fromEnd > 0)) {
                const double t = fromStart / (fromStart - fromEnd);
                found.push_back(ring[i].dec + t * (ring[i + 1].dec - ring[i].dec));
            }
        }
    }
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

}  // namespace

std::vector<float> milkyWayCoverage(const std::vector<std::vector<SkyPoint>>& outline,
                                    const SkyProjection& projection) {
    std::vector<float> coverage(static_cast<std::size_t>(kSkyWidth) * kSkyHeight, 0.0f);
    const float sampleWeight = 1.0f / kColumnSamples;
    for (int column = 0; column < kSkyWidth; ++column) {
        for (int sample = 0; sample < kColumnSamples; ++sample) {
            const double x = column + (sample + 0.5) / kColumnSamples;
            const std::vector<double> decs = crossings(outline, projection.toSky({x, 0}).ra);
            // Entering and leaving alternate from the pole down: pairs of crossings bound the band.
            for (std::size_t i = 0; i + 1 < decs.size(); i += 2) {
                const double top = projection.toImage({0, decs[i]}).y();
                const double bottom = projection.toImage({0, decs[i + 1]}).y();
                const int firstRow = std::max(0, static_cast<int>(top));
                const int lastRow = std::min(kSkyHeight - 1, static_cast<int>(bottom));
                for (int row = firstRow; row <= lastRow; ++row) {
                    const double covered =
                        std::min<double>(row + 1, bottom) - std::max<double>(row, top);
                    coverage[static_cast<std::size_t>(row) * kSkyWidth + column] +=
                        sampleWeight * static_cast<float>(covered);
                }
            }
        }
    }
    return coverage;
}

}  // namespace mirenza::skygen
