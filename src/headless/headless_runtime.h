#pragma once

#include <cstdint>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "platform/runtime_services.h"

namespace mirenza {

// Everything the full-screen display needs from the world, without a window: a screen of a
// given size with memory of its own for the frame, a cursor and a timer that only count, and an
// end of the process that is recorded instead of happening.
class HeadlessRuntime : public ScreenInfo,
                        public CursorControl,
                        public ProcessControl,
                        public TickTimer,
                        public FramePresenter {
public:
    HeadlessRuntime(std::int32_t widthPx, std::int32_t heightPx, float twipsPerPixel = 15.0F)
        : metrics_{static_cast<float>(widthPx) * twipsPerPixel,
                   static_cast<float>(heightPx) * twipsPerPixel, twipsPerPixel, twipsPerPixel},
          frame_(widthPx, heightPx) {}

    SaverServices services(RandomGenerator& random, const PictureSource& pictures,
                           const SkySource& sky) {
        return SaverServices{*this, *this, *this, random, *this, *this, pictures, sky};
    }

    ScreenMetrics screenMetrics() const override { return metrics_; }
    void showCursor(bool show) override { cursorCount_ += show ? 1 : -1; }
    void endProcess(int status) override {
        ended_ = true;
        exitStatus_ = status;
    }
    void startTicking(int intervalMs) override { tickIntervalMs_ = intervalMs; }
    Surface& beginFrame() override { return frame_; }
    void presentFrame() override { ++framesPresented_; }

    // 0 while the cursor shows; every hide takes one off.
    int cursorCount() const { return cursorCount_; }
    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }
    int tickIntervalMs() const { return tickIntervalMs_; }
    int framesPresented() const { return framesPresented_; }

private:
    ScreenMetrics metrics_;
    // The screen's memory.
    Surface frame_;
    int cursorCount_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
    int tickIntervalMs_ = 0;
    int framesPresented_ = 0;
};

}  // namespace mirenza
