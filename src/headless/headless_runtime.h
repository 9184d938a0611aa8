#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "headless/memory_frame.h"
#include "platform/rect.h"
#include "platform/runtime_services.h"

namespace mirenza {

// Everything the full-screen display needs from the world, without a window: monitors whose
// windows are frames in memory, a cursor that only counts, and an end of the process
// that is recorded instead of happening.
class HeadlessRuntime : public CursorControl, public ProcessControl {
public:
    // One monitor of this size.
    HeadlessRuntime(std::int32_t widthPx, std::int32_t heightPx)
        : HeadlessRuntime(std::vector<Rect>{{0, 0, widthPx, heightPx}}) {}
    // Monitors at these places of the virtual screen, the span their bounding rectangle.
    explicit HeadlessRuntime(const std::vector<Rect>& places) {
        for (const Rect& place : places) {
            monitors_.push_back(std::make_unique<Monitor>(place));
        }
    }

    SaverServices services(SkyRandom& random, const PictureSource& pictures, const SkySource& sky) {
        std::vector<MonitorFrame> frames;
        for (const auto& monitor : monitors_) {
            frames.push_back({monitor->place, &monitor->window});
        }
        return SaverServices{{}, std::move(frames), *this, *this, random, pictures, sky};
    }

    void showCursor(bool show) override { cursorCount_ += show ? 1 : -1; }
    void endProcess(int status) override {
        ended_ = true;
        exitStatus_ = status;
    }

    // What monitor `index` shows.
    const Surface& frame(std::size_t index) const { return monitors_.at(index)->window.frame(); }
    // Monitor `index`'s window.
    MemoryFrame& window(std::size_t index) { return monitors_.at(index)->window; }
    // 0 while the cursor shows; every hide takes one off.
    int cursorCount() const { return cursorCount_; }
    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }
    // Frames presented on all monitors together.
    int framesPresented() const {
        int presented = 0;
        for (const auto& monitor : monitors_) {
            presented += monitor->window.presented();
        }
        return presented;
    }

private:
    struct Monitor {
        explicit Monitor(const Rect& at) : place(at), window(at.width, at.height) {}

        Rect place;
        MemoryFrame window;
    };

    std::vector<std::unique_ptr<Monitor>> monitors_;
    int cursorCount_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace mirenza
