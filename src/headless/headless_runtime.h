#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "platform/rect.h"
#include "platform/runtime_services.h"

namespace mirenza {

// Everything the full-screen display needs from the world, without a window: monitors with
// memory of their own for their frames, a cursor that only counts, and an end of the process
// that is recorded instead of happening.
class HeadlessRuntime : public CursorControl, public ProcessControl {
public:
    // One monitor of this size.
    HeadlessRuntime(std::int32_t widthPx, std::int32_t heightPx)
        : HeadlessRuntime(std::vector<Rect>{{0, 0, widthPx, heightPx}}) {}
    // Monitors at these places of the virtual screen, the span their bounding rectangle.
    explicit HeadlessRuntime(const std::vector<Rect>& places) {
        for (const Rect& place : places) {
            monitors_.push_back(std::make_unique<Monitor>(place, framesPresented_));
        }
    }

    SaverServices services(SkyRandom& random, const PictureSource& pictures, const SkySource& sky) {
        std::vector<MonitorFrame> frames;
        for (const auto& monitor : monitors_) {
            frames.push_back({monitor->place, monitor.get()});
        }
        return SaverServices{{}, std::move(frames), *this, *this, random, pictures, sky};
    }

    void showCursor(bool show) override { cursorCount_ += show ? 1 : -1; }
    void endProcess(int status) override {
        ended_ = true;
        exitStatus_ = status;
    }

    // The last frame monitor `index` showed.
    const Surface& frame(std::size_t index) const { return monitors_.at(index)->frame; }
    // 0 while the cursor shows; every hide takes one off.
    int cursorCount() const { return cursorCount_; }
    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }
    // Frames presented on all monitors together.
    int framesPresented() const { return framesPresented_; }

private:
    struct Monitor final : FramePresenter {
        Monitor(const Rect& at, int& presented)
            : place(at), frame(at.width, at.height), presented_(presented) {}
        Surface& beginFrame() override { return frame; }
        void presentFrame() override { ++presented_; }

        Rect place;
        Surface frame;
        int& presented_;
    };

    std::vector<std::unique_ptr<Monitor>> monitors_;
    int cursorCount_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
    int framesPresented_ = 0;
};

}  // namespace mirenza
