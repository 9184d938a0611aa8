#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// The most pixels of one area the display draws at a time (1 MiB): a presenter may keep one
// buffer of this size for all of them. An area wider than this is never asked for.
inline constexpr std::int32_t kMostAreaPixels = 1 << 18;

// What the full-screen display asks of a window that shows the sky, beyond the runtime
// services. The window keeps what it shows; the display remembers what that is and each tick
// tells the window only what changed: how far its content moves, and the few areas it draws
// anew. Areas are in the window's pixels, from its top-left corner.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The window's size in pixels now.
    virtual Size size() const = 0;
    // Moves the window's content `columns` columns to the left (1 to its width - 1). The
    // columns that come in at the right edge are drawn next, as an area.
    virtual void scrollLeft(std::int32_t columns) = 0;
    // Where the display draws the pixels of `area`, a non-empty rectangle inside the window: a
    // surface of the area's size (at most kMostAreaPixels) whose every pixel the display writes.
    // Valid until putArea.
    virtual Surface& beginArea(const Rect& area) = 0;
    // The area begun last is drawn: the window shows it, at the latest once the tick presents.
    virtual void putArea() = 0;
    // The tick's changes are complete.
    virtual void present() = 0;
};

// One monitor that shows the sky: its place in the virtual screen, in pixels, and the window on
// it. Places may be negative (a monitor left of or above the primary one).
struct MonitorFrame {
    Rect place;
    FramePresenter* presenter = nullptr;
};

}  // namespace mirenza
