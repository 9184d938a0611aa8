#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// Shrinks the rectangle `from` of `source` to width x height, each target pixel the exact
// area-weighted mean of the source pixels it covers (fractional pixels by their covered
// fraction), rounded to nearest: a smooth reduction that keeps the picture's brightness.
// `from` must lie inside the source and be at least as large as the target.
Surface reduceByArea(const Surface& source, const Rect& from, std::int32_t width,
                     std::int32_t height);

}  // namespace mirenza
