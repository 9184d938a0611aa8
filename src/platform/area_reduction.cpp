/*
 * Shrinks a rectangle of a surface by area averaging, one axis at a time. spansFor gives each
 * target column and row the source indices it covers with their weights. reduceByArea multiplies a
 * row's and a column's weights for each source pixel and sums the red, green and blue bytes. The
 * top byte of each result is 0.
 */
#include "platform/area_reduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

// For each target index, the source indices it covers and the covered fraction of each.
struct Span {
    // The first source index the target index covers.
    int first = 0;
    // Each covered fraction divided by the scale, so a span's weights add up to 1.
    std::vector<double> weights;
};

std::vector<Span> spansFor(int sourceLength, int targetLength) {
    // At least 1, since the source is never shorter than the target.
    const double scale = static_cast<double>(sourceLength) / targetLength;
    std::vector<Span> spans(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        // Source 5, target 2: scale 2.5; target 0 covers [0, 2.5), weights 0.4, 0.4, 0.2; target 1
        // covers [2.5, 5), weights 0.2, 0.4, 0.4.
        const double begin = t * scale;
        const double end = (t + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(begin));
        // The bound on sourceLength stops at the last index even if end comes out a little above
        // it.
        for (int s = span.first; s < end && s < sourceLength; ++s) {
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
            span.weights.push_back(covered / scale);
        }
    }
    return spans;
}

}  // namespace

Surface reduceByArea(const Surface& source, const Rect& from, std::int32_t width,
                     std::int32_t height) {
    // A zero or negative size, a rectangle smaller than the target, or one reaching outside the
    // source raises ReductionOutOfRange.
    if (width <= 0 || height <= 0 || from.width < width || from.height < height || from.left < 0 ||
        from.top < 0 || from.left + from.width > source.width() ||
        from.top + from.height > source.height()) {
        throw RunTimeError(RunTimeFault::ReductionOutOfRange);
    }
    const std::vector<Span> columns = spansFor(from.width, width);
    const std::vector<Span> rows = spansFor(from.height, height);
    Surface target(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        std::uint32_t* const out = target.row(y);
        for (int x = 0; x < width; ++x) {
            const Span& column = columns[static_cast<std::size_t>(x)];
            double red = 0, green = 0, blue = 0;
            for (std::size_t j = 0; j < row.weights.size(); ++j) {
                const std::uint32_t* const in =
                    source.row(from.top + row.first + static_cast<int>(j)) + from.left;
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    // The weights of each axis add up to 1, so each sum is a weighted mean.
                    const double weight = row.weights[j] * column.weights[i];
                    const std::uint32_t pixel = in[column.first + static_cast<int>(i)];
                    red += weight * ((pixel >> 16) & 0xFF);
                    green += weight * ((pixel >> 8) & 0xFF);
                    blue += weight * (pixel & 0xFF);
                }
            }
            // Each channel's mean lies within 0 to 255, so the channels stay in their own bytes.
            out[x] = static_cast<std::uint32_t>(std::lround(red)) << 16 |
                     static_cast<std::uint32_t>(std::lround(green)) << 8 |
                     static_cast<std::uint32_t>(std::lround(blue));
        }
    }
    return target;
}

}  // namespace mirenza
