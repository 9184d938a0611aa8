#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mirenza {

// Fills each row of the frame, as far down as `kept` reaches, with the columns of `kept` from
// `firstColumn` (0 to its width - 1) on, starting again at its column 0 after its last, as
// often as the frame is wider: a few plain copies a row.
void copyWrappedColumns(Surface& frame, const Surface& kept, std::int32_t firstColumn);

}  // namespace mirenza
