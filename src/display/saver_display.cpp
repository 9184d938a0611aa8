/*
 * SaverDisplay keeps the DisplayState that ticks the sky and the saucer, one SkyView for the
 * columns the monitors show and a SaucerDrawing for the course. The calls run load, then an
 * optional skipTo, then prepareBackdrop; after that tick, tickTo and reshape each end in
 * showFrame. showFrame goes through composeFrame, which moves the view and hands each visible
 * monitor to showOn. showOn scrolls the window and redraws strips, or draws it whole, and drawArea
 * paints in bands.
 */
#include "display/saver_display.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

// Works in 64 bits. Here `to` is never below `from`, and a span wider or taller than INT32_MAX
// raises overflow instead of wrapping.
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
    // Starts from the first place, not from extreme values, and sums in 64 bits so that left +
    // width cannot overflow. For example, (0, 0, 1920, 1080) and (-1280, 200, 1280, 1024) give
    // left -1280, top 0, right 1920 and bottom 1224, so the span is (-1280, 0, 3200, 1224).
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
    : services_(services), appearRate_(appearRate), shown_(services.monitors.size()) {}

Rect SaverDisplay::fitSpan() {
    const Rect span = spanOf(services_.virtualScreen, services_.monitors);
    origin_ = {span.left, span.top};
    return span;
}

void SaverDisplay::load() {
    const Rect span = fitSpan();
    services_.cursor.showCursor(false);
    // The saucer drawing is made after the state, because its course comes from the state's screen
    // size.
    state_ = DisplayState(span.width, span.height, appearRate_);
    saucerDrawing_ = makeSaucerDrawing(services_.pictures, state_.saucerCourse());
}

void SaverDisplay::skipTo(std::int64_t tick) {
    state_.skipTo(tick, services_.random);
}

void SaverDisplay::prepareBackdrop() {
    sky_ = makeSkyView(services_.sky, shownColumns(), height());
    // A zero-sized saucer rectangle draws no saucer, so the first frame is the sky alone. sky_
    // must exist first, since showFrame draws nothing without it.
    composeFrame({0, 0, 0, 0}, 0);
}

void SaverDisplay::reshape(const std::vector<Rect>& virtualScreen,
                           const std::vector<MonitorFrame>& monitors) {
    // Read before the monitors and the origin change, to tell whether the view's columns moved.
    const ShownColumns shownBefore = shownColumns();
    services_.virtualScreen = virtualScreen;
    services_.monitors = monitors;
    // Whatever the windows show, it is another shape's.
    shown_.assign(monitors.size(), Shown{});
    const Rect span = fitSpan();
    const bool resized = span.width != width() || span.height != height();
    if (resized) {
        // Both come from the old state and are read before it is replaced. The new state swaps its
        // sky only when the old one showed constellations.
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
    showFrame();
}

void SaverDisplay::tick() {
    state_.tick(services_.random);
    showFrame();
}

void SaverDisplay::showFrame() {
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
    // Runs the missed ticks without drawing and lets only the last one draw. From tick 10,
    // tickTo(13) skips to 12 and then ticks to 13, giving one frame.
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
    saucer_ = saucer;
    spriteFrame_ = spriteFrame;
    sky_->moveTo(backdrop().scrollOffset, backdrop().showConstellations);
    for (std::size_t i = 0; i < services_.monitors.size(); ++i) {
        if (shown_[i].visible) {
            showOn(i);
        }
    }
}

void SaverDisplay::redrawWhole(const FramePresenter& window) {
    const std::optional<std::size_t> i = indexOf(window);
    if (!i) {
        return;
    }
    // Marking the window unknown makes its next showOn draw it whole. Before prepareBackdrop, or
    // while the window is hidden, only the mark is left, for the first frame it gets.
    shown_[*i].known = false;
    if (sky_ && shown_[*i].visible) {
        showOn(*i);
    }
}

void SaverDisplay::setVisible(const FramePresenter& window, bool visible) {
    const std::optional<std::size_t> i = indexOf(window);
    if (!i) {
        return;
    }
    Shown& shown = shown_[*i];
    if (!visible) {
        shown.known = false;
    }
    shown.visible = visible;
}

void SaverDisplay::showOn(std::size_t monitor) {
    const MonitorFrame& on = services_.monitors[monitor];
    const Size windowSize = on.presenter->size();
    // Clamps the window's reported size to the monitor's place, so nothing is drawn outside it or
    // at a negative size.
    const Size size{std::clamp(windowSize.width, 0, on.place.width),
                    std::clamp(windowSize.height, 0, on.place.height)};
    const Rect window{0, 0, size.width, size.height};
    const Point at{on.place.left - origin_.x, on.place.top - origin_.y};
    Rect saucer = saucerDrawing_->box(saucer_);
    saucer =
        intersection({saucer.left - at.x, saucer.top - at.y, saucer.width, saucer.height}, window);
    Shown& shown = shown_[monitor];
    const std::int32_t left = backdrop().scrollOffset;
    const bool constellations = backdrop().showConstellations;
    const std::int32_t turn = state_.turnWidth();
    // The columns the view moved since the window's frame, counted forward modulo a turn. With a
    // turn of 4000, moving from 3999 to 1 gives ((1 - 3999) % 4000 + 4000) % 4000 = 2.
    const std::int32_t step = ((left - shown.left) % turn + turn) % turn;
    if (!shown.known || shown.size != size || shown.constellations != constellations ||
        step >= size.width) {
        drawArea(monitor, window);
    } else {
        if (step > 0) {
            on.presenter->scrollLeft(step);
            drawArea(monitor, {size.width - step, 0, step, size.height});
        }
        // The old saucer box scrolled with the content. Redrawing the union of it and the new box
        // clears the old saucer and draws the new one.
        const Rect moved{shown.saucer.left - step, shown.saucer.top, shown.saucer.width,
                         shown.saucer.height};
        drawArea(monitor, intersection(boundingUnion(moved, saucer), window));
    }
    on.presenter->present();
    shown = {true, shown.visible, size, left, constellations, saucer};
}

void SaverDisplay::drawArea(std::size_t monitor, const Rect& area) {
    if (area.isEmpty()) {
        return;
    }
    const MonitorFrame& on = services_.monitors[monitor];
    const Point at{on.place.left - origin_.x, on.place.top - origin_.y};
    // Uses at least one row per band even when a single row exceeds the pixel budget; the last
    // band takes the rows that remain.
    const std::int32_t bandRows = std::max(1, kMostAreaPixels / area.width);
    for (std::int32_t top = area.top; top < area.top + area.height; top += bandRows) {
        const Rect band{area.left, top, area.width,
                        std::min(bandRows, area.top + area.height - top)};
        Surface& pixels = on.presenter->beginArea(band);
        const Point from{at.x + band.left, at.y + band.top};
        sky_->drawPart(pixels, from);
        saucerDrawing_->draw(pixels, saucer_, spriteFrame_, from);
        on.presenter->putArea();
    }
}

std::optional<std::size_t> SaverDisplay::indexOf(const FramePresenter& window) const {
    for (std::size_t i = 0; i < services_.monitors.size(); ++i) {
        if (services_.monitors[i].presenter == &window) {
            return i;
        }
    }
    return std::nullopt;
}

ShownColumns SaverDisplay::shownColumns() const {
    if (services_.monitors.empty()) {
        return {};
    }
    std::int32_t first = INT32_MAX, end = INT32_MIN;
    for (const MonitorFrame& monitor : services_.monitors) {
        // Counts columns from the span's left edge and covers any gap between monitors. For the
        // two monitors above, with an origin x of -1280, first is 0 and the width is 3200.
        first = std::min(first, monitor.place.left - origin_.x);
        end = std::max(end, monitor.place.left - origin_.x + monitor.place.width);
    }
    return {first, end - first};
}

std::size_t SaverDisplay::bytesHeld() const {
    // Either may be absent before load or prepareBackdrop has made it.
    return (saucerDrawing_ ? saucerDrawing_->bytesHeld() : 0) + (sky_ ? sky_->bytesHeld() : 0);
}

}  // namespace mirenza
