/*
 * Copies rows of a kept strip into a frame, repeating the strip's columns across the frame's
 * width.
 */
#include "display/wrapped_copy.h"

#include <algorithm>
#include <cstring>

namespace mirenza {

void copyWrappedColumns(Surface& frame, const Surface& kept, std::int32_t firstColumn,
                        std::int32_t firstRow) {
    // If firstRow is past the strip's last row, this is 0 or less and nothing is copied.
    const std::int32_t rows = std::min(frame.height(), kept.height() - firstRow);
    const std::int32_t width = frame.width();
    const std::int32_t period = kept.width();
    // With no columns, count would stay 0 and the loop would never end.
    if (period == 0) {
        return;
    }
    for (std::int32_t y = 0; y < rows; ++y) {
        std::uint32_t* const target = frame.row(y);
        const std::uint32_t* const from = kept.row(firstRow + y);
        // Only the first piece starts at firstColumn: width 10, period 4, first 3 copies 1, 4, 4,
        // then 1 pixel.
        for (std::int32_t x = 0, column = firstColumn; x < width; column = 0) {
            const std::int32_t count = std::min(width - x, period - column);
            std::memcpy(target + x, from + column, static_cast<std::size_t>(count) * 4);
            x += count;
        }
    }
}

}  // namespace mirenza
