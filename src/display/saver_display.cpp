#include "display/saver_display.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr int kTickIntervalMs = 100;

const Surface kNoFrame(0, 0);

}  // namespace

SaverDisplay::SaverDisplay(const SaverServices& services, std::int32_t appearRate)
    : services_(services), appearRate_(appearRate), frame_(&kNoFrame) {}

void SaverDisplay::load() {
    const ScreenMetrics metrics = services_.screen.screenMetrics();
    const std::int32_t w = roundToLong(checkedDivide(metrics.widthTwips, metrics.twipsPerPixelX));
    const std::int32_t h = roundToLong(checkedDivide(metrics.heightTwips, metrics.twipsPerPixelY));
    services_.timer.startTicking(kTickIntervalMs);
    services_.cursor.showCursor(false);
    state_ = DisplayState(w, h, appearRate_);
    saucerDrawing_ = makeSaucerDrawing(services_.pictures, state_.saucerCourse());
}

void SaverDisplay::prepareBackdrop() {
    sky_ = makeSkyView(services_.sky, width(), height());
    composeFrame({0, 0, 0, 0}, 0);
}

void SaverDisplay::tick() {
    state_.tick(services_.random);
    const SaucerState& saucer = state_.saucer();
    composeFrame({saucer.x, saucer.y, saucer.width, saucer.height}, state_.drawnFrame());
}

void SaverDisplay::click() {
    state_.swapSky();
}

void SaverDisplay::keyDown() {
    services_.cursor.showCursor(true);
    services_.process.endProcess(0);
}

void SaverDisplay::composeFrame(const Rect& saucer, std::int32_t spriteFrame) {
    Surface& frame = services_.presenter.beginFrame();
    sky_->drawView(frame, backdrop().scrollOffset, backdrop().showConstellations);
    saucerDrawing_->draw(frame, saucer, spriteFrame);
    frame_ = &frame;
    services_.presenter.presentFrame();
}

std::size_t SaverDisplay::bytesHeld() const {
    return (saucerDrawing_ ? saucerDrawing_->bytesHeld() : 0) + (sky_ ? sky_->bytesHeld() : 0);
}

}  // namespace mirenza
