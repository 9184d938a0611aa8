#pragma once

#include "platform/surface.h"

namespace mirenza {

// What the full-screen display asks of its window, beyond the runtime services.

class TickTimer {
public:
    virtual ~TickTimer() = default;
    // Ticks every intervalMs milliseconds once the event loop runs.
    virtual void startTicking(int intervalMs) = 0;
};

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The frame surface has new content; the window shows it. The surface stays the same object,
    // at the same size, for the whole run.
    virtual void presentFrame(const Surface& frame) = 0;
};

}  // namespace mirenza
