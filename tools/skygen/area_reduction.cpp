/*
 * Shrinks images with an area-weighted box filter. spansFor works out, once per axis, the source
 * indices each target index covers and their weights. reduceByArea multiplies a row weight by a
 * column weight for each covered source pixel and sums red, green and blue.
 */
#include "skygen/area_reduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirenza::skygen {

namespace {

// For each target index, the source indices it covers and the covered fraction of each.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// With source 5 and target 2, the scale is 2.5. Target 0 covers [0, 2.5): weights 1/2.5, 1/2.5 and
// 0.5/2.5, so 0.4, 0.4 and 0.2. Target 1 gets 0.2, 0.4 and 0.4. Each span's weights sum to 1. The
// bound on sourceLength keeps rounding in `end` from reaching past the last source index.
std::vector<Span> spansFor(int sourceLength, int targetLength) {
    const double scale = static_cast<double>(sourceLength) / targetLength;
    std::vector<Span> spans(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        const double begin = t * scale;
        const double end = (t + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(begin));
        for (int s = span.first; s < end && s < sourceLength; ++s) {
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
            span.weights.push_back(covered / scale);
        }
    }
    return spans;
}

}  // namespace

QImage reduceByArea(const QImage& source, int width, int height) {
    const QImage input = source.convertToFormat(QImage::Format_RGB32);
    const std::vector<Span> columns = spansFor(input.width(), width);
    const std::vector<Span> rows = spansFor(input.height(), height);
    QImage target(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Span& column = columns[static_cast<std::size_t>(x)];
            double red = 0, green = 0, blue = 0;
            for (std::size_t j = 0; j < row.weights.size(); ++j) {
                const auto* in = reinterpret_cast<const QRgb*>(
                    input.constScanLine(row.first + static_cast<int>(j)));
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    const double weight = row.weights[j] * column.weights[i];
                    const QRgb pixel = in[column.first + static_cast<int>(i)];
                    red += weight * qRed(pixel);
                    green += weight * qGreen(pixel);
                    blue += weight * qBlue(pixel);
                }
            }
            // Because the weights sum to 1, each sum stays within 0 to 255 up to rounding.
            out[x] = qRgb(static_cast<int>(std::lround(red)), static_cast<int>(std::lround(green)),
                          static_cast<int>(std::lround(blue)));
        }
    }
    return target;
}

}  // namespace mirenza::skygen
