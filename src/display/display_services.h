#pragma once

#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// What the full-screen display asks of its window, beyond the runtime services.

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // Where the next frame is drawn: the memory that goes to the screen, as many pixels as the
    // window shows (its monitor's width and height, or fewer when the window is smaller). The
    // display writes every pixel of it. Valid until presentFrame.
    virtual Surface& beginFrame() = 0;
    // The frame begun last is complete; the window shows it.
    virtual void presentFrame() = 0;
};

// One monitor that shows the sky: its place in the virtual screen, in pixels, and the window on
// it. Places may be negative (a monitor left of or above the primary one).
struct MonitorFrame {
    Rect place;
    FramePresenter* presenter = nullptr;
};

}  // namespace mirenza
