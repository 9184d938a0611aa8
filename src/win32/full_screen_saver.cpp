/*
 * Runs the full-screen display over a set of monitor rectangles, with one borderless topmost
 * SaverWindow per rectangle, all fed by a single SaverDisplay that draws through them as
 * MonitorFrames. show must come first: it registers the class, creates the windows, loads the
 * display and moves it to the tick due now, then shows the windows and starts the single timer,
 * which lives on the first window. Each timer message runs the ticks that are due and sets the
 * timer again. Changed monitors or an outside resize update the windows' places and reshape the
 * display. Paints, clicks and key presses from any of the windows reach the same display.
 */
#include "win32/full_screen_saver.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "sky/built_in_catalogue.h"
#include "win32/paint_surface.h"
#include "win32/win32_runtime.h"

namespace mirenza {

namespace {

// The class every monitor's window is made with; show registers it before the first window is
// created.
constexpr wchar_t kSaverClass[] = L"MirenzaSaverWindow";
// The saver's only timer, set on the first window; handle ignores WM_TIMER messages that carry any
// other id.
constexpr UINT_PTR kTickTimerId = 1;

}  // namespace

// Member order carries this list: monitors_ is built before display_, so monitorFrames already
// sees every SaverWindow, and start_, random_, pictures_ and text_ are declared, and so built,
// before sky_ and display_, which are given them. No window exists yet: the frames hold only
// places until show creates the windows.
FullScreenSaver::FullScreenSaver(Win32Runtime& runtime, std::int32_t appearRate,
                                 std::string language, const std::vector<Rect>& monitors,
                                 bool marksRun, std::function<void()> monitorsChanged)
    : WindowBase(runtime),
      marksRun_(marksRun),
      monitorsChanged_(std::move(monitorsChanged)),
      monitors_(windowsFor(monitors)),
      sky_(builtInCatalogue(), std::move(language), text_, skyMomentOfEnvironment()),
      display_(
          SaverServices{{}, monitorFrames(), runtime, runtime, random_, pictures_, sky_, start_},
          appearRate) {}

// Each SaverWindow lives on the heap, so the raw pointer handed to the display as its presenter
// stays valid when followMonitors grows or shrinks the vector.
std::vector<std::unique_ptr<FullScreenSaver::SaverWindow>> FullScreenSaver::windowsFor(
    const std::vector<Rect>& places) {
    std::vector<std::unique_ptr<SaverWindow>> windows;
    for (const Rect& place : places) {
        windows.push_back(std::make_unique<SaverWindow>());
        windows.back()->place = place;
    }
    return windows;
}

// Pairs each window's place with the window as the presenter the display draws through; it is
// rebuilt and passed to reshape whenever a place changes.
std::vector<MonitorFrame> FullScreenSaver::monitorFrames() const {
    std::vector<MonitorFrame> frames;
    for (const auto& monitor : monitors_) {
        frames.push_back({monitor->place, monitor.get()});
    }
    return frames;
}

void FullScreenSaver::createWindowFor(SaverWindow& monitor) {
    const Rect& place = monitor.place;
    // Only the first window carries the caption that marks a running saver, and only with
    // marksRun_; the rest get an empty title.
    const bool captioned = marksRun_ && &monitor == monitors_.front().get();
    monitor.window = createWindow(
        WS_EX_TOPMOST, kSaverClass, captioned ? toWide(kSaverCaption) : std::wstring(), WS_POPUP,
        RECT{place.left, place.top, place.left + place.width, place.top + place.height}, nullptr);
    if (monitor.window == nullptr) {
        throw RunTimeError(RunTimeFault::WindowNotCreated);
    }
    // With CS_OWNDC this device context belongs to the window for as long as it lives, so it is
    // kept here for scrollLeft and putArea instead of being asked for on each frame.
    monitor.dc = ::GetDC(monitor.window);
}

void FullScreenSaver::show() {
    // Its own device context: each frame goes out without asking the system for one. Double
    // clicks are told apart, so that one swaps the sky once.
    registerWindowClass({.name = kSaverClass, .style = CS_OWNDC | CS_DBLCLKS});
    for (const auto& monitor : monitors_) {
        createWindowFor(*monitor);
    }
    // The display is loaded and moved to the tick due now while the windows are still hidden.
    display_.load();
    display_.skipTo(display_.ticksDue(skyClockNow()).tick);
    for (const auto& monitor : monitors_) {
        ::ShowWindow(monitor->window, SW_SHOW);
    }
    if (marksRun_) {
        // Nobody else gives a new window the keyboard when no shell runs.
        ::SetForegroundWindow(firstWindow());
        ::SetFocus(firstWindow());
    }
    display_.prepareBackdrop();
    // Set only once the windows are up: until then followWindowSize ignores the WM_SIZE messages
    // that creating and showing raise.
    shown_ = true;
    startTimer(display_.ticksDue(skyClockNow()).millisecondsToNext);
}

void FullScreenSaver::followMonitors(const std::vector<Rect>& places) {
    // With no places the current windows stay, since firstWindow needs at least one.
    if (places.empty()) {
        return;
    }
    // Creating and moving windows here raises WM_SIZE; placing_ makes followWindowSize ignore
    // those, and the display is reshaped once at the end instead.
    placing_ = true;
    // The windows differ only in the first one's caption and timer: those there already serve
    // the first monitors, whichever they covered before.
    while (monitors_.size() > places.size()) {
        destroyWindow(monitors_.back()->window);
        monitors_.pop_back();
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Rect& place = places[i];
        if (i < monitors_.size()) {
            monitors_[i]->place = place;
            ::SetWindowPos(monitors_[i]->window, HWND_TOPMOST, place.left, place.top, place.width,
                           place.height, SWP_NOACTIVATE);
            continue;
        }
        // New windows are shown without activation, so the keyboard stays with the first window.
        monitors_.push_back(std::make_unique<SaverWindow>());
        monitors_.back()->place = place;
        createWindowFor(*monitors_.back());
        ::ShowWindow(monitors_.back()->window, SW_SHOWNOACTIVATE);
    }
    placing_ = false;
    display_.reshape({}, monitorFrames());
}

void FullScreenSaver::followWindowSize(HWND window) {
    const auto monitor = std::find_if(monitors_.begin(), monitors_.end(),
                                      [window](const auto& m) { return m->window == window; });
    RECT rect{};
    // Nothing is followed before show, while followMonitors places windows, for a window that is
    // not the saver's, or when the rectangle cannot be read or is empty.
    if (!shown_ || placing_ || monitor == monitors_.end() || !::GetWindowRect(window, &rect) ||
        rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    (*monitor)->place = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    display_.reshape({}, monitorFrames());
}

// One procedure for every monitor's window; `window` says which one the message is for.
LRESULT FullScreenSaver::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTickTimerId) {
                onTimer();
            }
            return 0;
        case WM_PAINT:
            paint(window);
            return 0;
        case WM_SIZE:
            // A minimized window reports a size of zero, which would give the display an empty
            // frame.
            if (wParam != SIZE_MINIMIZED) {
                followWindowSize(window);
            }
            return 0;
        case WM_DISPLAYCHANGE:
            // Every top-level window hears of the change: the first one answers it.
            if (window == firstWindow() && monitorsChanged_) {
                monitorsChanged_();
            }
            return 0;
        case WM_ERASEBKGND:
            // Every pixel is painted; erasing first would flicker.
            return 1;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            display_.keyDown();
            return 0;
        // Other buttons and moves do nothing.
        case WM_LBUTTONDOWN:
            clicks_.leftPressed();
            ::SetCapture(window);
            return 0;
        case WM_LBUTTONDBLCLK:
            clicks_.leftDoubleClicked();
            return 0;
        case WM_LBUTTONUP:
            releaseLeftButton(window, lParam);
            return 0;
        case WM_DESTROY:
            // Closed by someone else: the run is over.
            runtime().endProcess(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

// A click counts only when the button is released inside the client area that pressed it, and the
// tracker, having seen the press and any double click, says a click happened.
void FullScreenSaver::releaseLeftButton(HWND window, LPARAM position) {
    ::ReleaseCapture();
    RECT client;
    ::GetClientRect(window, &client);
    // GET_X_LPARAM and GET_Y_LPARAM sign-extend, so a release left of or above the window gives
    // negative coordinates that lie outside the client rectangle.
    const POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (clicks_.leftReleased(::PtInRect(&client, at))) {
        display_.click();
    }
}

// What the window showed is gone: before the first frame the window is black, after it the
// display draws it whole again.
void FullScreenSaver::paint(HWND window) {
    PAINTSTRUCT painting;
    const HDC dc = ::BeginPaint(window, &painting);
    const auto monitor = std::find_if(monitors_.begin(), monitors_.end(),
                                      [window](const auto& m) { return m->window == window; });
    const bool drawn = monitor != monitors_.end() && (*monitor)->drawn;
    if (!drawn) {
        ::FillRect(dc, &painting.rcPaint, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    ::EndPaint(window, &painting);
    // BeginPaint and EndPaint have already validated the update region; the redraw then goes out
    // through the window's own device context.
    if (drawn) {
        display_.redrawWhole(**monitor);
    }
}

void FullScreenSaver::onTimer() {
    // The due time is read again after the ticks have run, so the next interval counts from when
    // this tick's work ended.
    display_.tickTo(display_.ticksDue(skyClockNow()).tick);
    startTimer(display_.ticksDue(skyClockNow()).millisecondsToNext);
}

// Setting the timer again replaces its interval: it fires once at the next tick's time.
void FullScreenSaver::startTimer(int milliseconds) {
    // SetTimer returns zero when it fails; without a timer the sky would never move again.
    if (::SetTimer(firstWindow(), kTickTimerId, static_cast<UINT>(milliseconds), nullptr) == 0) {
        throw RunTimeError(RunTimeFault::TimerNotStarted);
    }
}

Size FullScreenSaver::SaverWindow::size() const {
    RECT client;
    ::GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return {client.right, client.bottom};
}

// A copy within the window's own pixels, which never leave the screen's memory.
void FullScreenSaver::SaverWindow::scrollLeft(std::int32_t columns) {
    const Size shown = size();
    ::BitBlt(dc, 0, 0, shown.width - columns, shown.height, dc, columns, 0, SRCCOPY);
}

Surface& FullScreenSaver::SaverWindow::beginArea(const Rect& shownArea) {
    // The surface borrows areaPixels with a stride of the area's width and copies nothing; an area
    // must fit within kMostAreaPixels.
    area = Surface::borrow(areaPixels.data(), shownArea.width, shownArea.height, shownArea.width);
    areaAt = {shownArea.left, shownArea.top};
    return area;
}

void FullScreenSaver::SaverWindow::putArea() {
    // From now on paint asks the display to redraw this window instead of filling it with black.
    drawn = true;
    paintSurface(dc, area, areaAt);
}

}  // namespace mirenza
