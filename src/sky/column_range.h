#pragma once

#include <cstdint>

namespace mirenza {

// Columns first to first + count - 1 of the sky, 0 <= first and first + count <= the turn's
// width.
struct ColumnRange {
    std::int32_t first = 0;
    std::int32_t count = 0;

    std::int32_t end() const { return first + count; }
};

}  // namespace mirenza
