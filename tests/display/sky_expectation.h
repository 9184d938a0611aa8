#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/surface.h"

namespace mirenza::fixtures {

// What sky column `column` and row `row` of a 3072 x 768 panorama show on a screen `height`
// pixels high, worked out from the rule itself: the panorama stretched onto a full turn of
// 4 x height columns by height rows, every screen pixel taking the panorama pixels from
// floor(i x 3072 / turn) up to but excluding floor((i + 1) x 3072 / turn) (at least one), and
// rows likewise, merged with OR.
inline std::uint32_t expectedSkyPixel(const Surface& panorama, std::int32_t height,
                                      std::int64_t column, std::int32_t row) {
    const std::int64_t turn = 4 * std::int64_t{height};
    const std::int64_t g = (column % turn + turn) % turn;
    const std::int64_t firstColumn = g * 3072 / turn;
    const std::int64_t lastColumn = std::max(firstColumn + 1, (g + 1) * 3072 / turn);
    const std::int64_t firstRow = std::int64_t{row} * 768 / height;
    const std::int64_t lastRow = std::max(firstRow + 1, (std::int64_t{row} + 1) * 768 / height);
    std::uint32_t merged = 0;
    for (std::int64_t v = firstRow; v < lastRow; ++v) {
        for (std::int64_t u = firstColumn; u < lastColumn; ++u) {
            merged |= panorama.pixel(static_cast<std::int32_t>(u), static_cast<std::int32_t>(v));
        }
    }
    return merged;
}

}  // namespace mirenza::fixtures
