/*
 * Computes the overlap and the bounding box of two rectangles. Right and bottom edges are worked
 * out in 64 bits so that left plus width cannot wrap. fromEdges turns edges back into an extent
 * and raises the overflow error when that extent exceeds 32 bits.
 */
#include "platform/rect.h"

#include <algorithm>
#include <cstdint>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

std::int64_t rightOf(const Rect& r) {
    return std::int64_t{r.left} + r.width;
}

std::int64_t bottomOf(const Rect& r) {
    return std::int64_t{r.top} + r.height;
}

Rect fromEdges(std::int32_t left, std::int32_t top, std::int64_t right, std::int64_t bottom) {
    // Example: left -2000000000 and right 2000000000 span 4000000000, which is beyond INT32_MAX,
    // so this raises instead of wrapping the width.
    if (right - left > INT32_MAX || bottom - top > INT32_MAX) {
        raiseOverflow();
    }
    return {left, top, static_cast<std::int32_t>(right - left),
            static_cast<std::int32_t>(bottom - top)};
}

}  // namespace

Rect intersection(const Rect& a, const Rect& b) {
    const std::int32_t left = std::max(a.left, b.left);
    const std::int32_t top = std::max(a.top, b.top);
    const std::int64_t right = std::min(rightOf(a), rightOf(b));
    const std::int64_t bottom = std::min(bottomOf(a), bottomOf(b));
    if (right <= left || bottom <= top) {
        return {};
    }
    return fromEdges(left, top, right, bottom);
}

Rect boundingUnion(const Rect& a, const Rect& b) {
    if (a.isEmpty()) {
        return b.isEmpty() ? Rect{} : b;
    }
    if (b.isEmpty()) {
        return a;
    }
    return fromEdges(std::min(a.left, b.left), std::min(a.top, b.top),
                     std::max(rightOf(a), rightOf(b)), std::max(bottomOf(a), bottomOf(b)));
}

}  // namespace mirenza
