#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mirenza {

// Fills each row y of the frame with row firstRow + y of `kept`, as far down as `kept` reaches:
// its columns from `firstColumn` (0 to its width - 1) on, starting again at its column 0 after
// its last, as often as the frame is wider. A few plain copies a row.
void copyWrappedColumns(Surface& frame, const Surface& kept, std::int32_t firstColumn,
                        std::int32_t firstRow = 0);

}  // namespace mirenza
