#include "display/saver_display.h"

#include <algorithm>
#include <cstdint>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

const Surface kNoFrame(0, 0);

std::int32_t lengthOf(std::int64_t from, std::int64_t to) {
    if (to - from > INT32_MAX) {
        raiseOverflow();
    }
    return static_cast<std::int32_t>(to - from);
}

// The bounding rectangle of the virtual screen's monitors and the monitors drawn on.
Rect spanOf(const std::vector<Rect>& virtualScreen, const std::vector<MonitorFrame>& monitors) {
    std::vector<Rect> places = virtualScreen;
    for (const MonitorFrame& monitor : monitors) {
        places.push_back(monitor.place);
    }
    if (places.empty()) {
        return {};
    }
    std::int64_t left = places.front().left, top = places.front().top;
    std::int64_t right = left, bottom = top;
    for (const Rect& place : places) {
        left = std::min<std::int64_t>(left, place.left);
        top = std::min<std::int64_t>(top, place.top);
        right = std::max<std::int64_t>(right, std::int64_t{place.left} + place.width);
        bottom = std::max<std::int64_t>(bottom, std::int64_t{place.top} + place.height);
    }
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), lengthOf(left, right),
            lengthOf(top, bottom)};
}

}  // namespace

SaverDisplay::SaverDisplay(const SaverServices& services, std::int32_t appearRate)
    : services_(services), appearRate_(appearRate), frame_(&kNoFrame) {}

Rect SaverDisplay::fitSpan() {
    const Rect span = spanOf(services_.virtualScreen, services_.monitors);
    origin_ = {span.left, span.top};
    return span;
}

void SaverDisplay::load() {
    const Rect span = fitSpan();
    services_.cursor.showCursor(false);
    state_ = DisplayState(span.width, span.height, appearRate_);
    saucerDrawing_ = makeSaucerDrawing(services_.pictures, state_.saucerCourse());
}

void SaverDisplay::skipTo(std::int64_t tick) {
    state_.skipTo(tick, services_.random);
}

void SaverDisplay::prepareBackdrop() {
    sky_ = makeSkyView(services_.sky, shownColumns(), height());
    composeFrame({0, 0, 0, 0}, 0);
}

void SaverDisplay::reshape(const std::vector<Rect>& virtualScreen,
                           const std::vector<MonitorFrame>& monitors) {
    const ShownColumns shownBefore = shownColumns();
    services_.virtualScreen = virtualScreen;
    services_.monitors = monitors;
    frame_ = &kNoFrame;
    const Rect span = fitSpan();
    const bool resized = span.width != width() || span.height != height();
    if (resized) {
        const bool constellations = backdrop().showConstellations;
        const std::int64_t tick = ticks();
        state_ = DisplayState(span.width, span.height, appearRate_);
        state_.takeUpAt(tick, services_.random);
        if (constellations) {
            state_.swapSky();
        }
        // The old size's pictures go first, so that the two sizes are never held together.
        saucerDrawing_.reset();
        saucerDrawing_ = makeSaucerDrawing(services_.pictures, state_.saucerCourse());
    }
    const ShownColumns shown = shownColumns();
    if (resized || shown.first != shownBefore.first || shown.width != shownBefore.width) {
        sky_.reset();
        sky_ = makeSkyView(services_.sky, shown, height());
    }
    redraw();
}

void SaverDisplay::tick() {
    state_.tick(services_.random);
    redraw();
}

void SaverDisplay::redraw() {
    if (!sky_) {
        return;
    }
    const SaucerState& saucer = state_.saucer();
    composeFrame({saucer.x, saucer.y, saucer.width, saucer.height}, state_.drawnFrame());
}

void SaverDisplay::tickTo(std::int64_t tick) {
    if (tick <= ticks()) {
        return;
    }
    skipTo(tick - 1);
    this->tick();
}

void SaverDisplay::click() {
    state_.swapSky();
}

void SaverDisplay::keyDown() {
    services_.cursor.showCursor(true);
    services_.process.endProcess(0);
}

void SaverDisplay::composeFrame(const Rect& saucer, std::int32_t spriteFrame) {
    sky_->moveTo(backdrop().scrollOffset, backdrop().showConstellations);
    for (const MonitorFrame& monitor : services_.monitors) {
        const Point at{monitor.place.left - origin_.x, monitor.place.top - origin_.y};
        Surface& frame = monitor.presenter->beginFrame();
        sky_->drawPart(frame, at);
        saucerDrawing_->draw(frame, saucer, spriteFrame, at);
        monitor.presenter->presentFrame();
        if (&monitor == &services_.monitors.front()) {
            frame_ = &frame;
        }
    }
}

ShownColumns SaverDisplay::shownColumns() const {
    if (services_.monitors.empty()) {
        return {};
    }
    std::int32_t first = INT32_MAX, end = INT32_MIN;
    for (const MonitorFrame& monitor : services_.monitors) {
        first = std::min(first, monitor.place.left - origin_.x);
        end = std::max(end, monitor.place.left - origin_.x + monitor.place.width);
    }
    return {first, end - first};
}

std::size_t SaverDisplay::bytesHeld() const {
    return (saucerDrawing_ ? saucerDrawing_->bytesHeld() : 0) + (sky_ ? sky_->bytesHeld() : 0);
}

}  // namespace mirenza
