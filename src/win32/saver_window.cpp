#include "win32/saver_window.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "sky/built_in_catalogue.h"
#include "win32/monitor_covers.h"
#include "win32/paint_surface.h"
#include "win32/win32_runtime.h"

namespace mirenza {

namespace {

constexpr wchar_t kSaverClass[] = L"MirenzaSaverWindow";
constexpr UINT_PTR kTickTimerId = 1;

Rect placeOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

SaverWindow::SaverWindow(Win32Runtime& runtime, std::int32_t appearRate, std::string language)
    : WindowBase(runtime),
      sky_(builtInCatalogue(), std::move(language), text_),
      display_(SaverServices{{},
                             {{placeOf(primaryMonitorRect()), this}},
                             runtime,
                             runtime,
                             random_,
                             *this,
                             pictures_,
                             sky_},
               appearRate) {}

void SaverWindow::show() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Its own device context: each frame goes out without asking the system for one. Double
    // clicks are told apart, so that one swaps the sky once.
    windowClass.style = CS_OWNDC | CS_DBLCLKS;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kSaverClass;
    if (::RegisterClassExW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw RunTimeError("The saver's window class cannot be registered");
    }
    // The covers it owns go with it.
    window_ = createWindow(WS_EX_TOPMOST, kSaverClass, toWide(kSaverCaption), WS_POPUP,
                           primaryMonitorRect(), nullptr);
    if (window_ == nullptr) {
        throw RunTimeError("The saver's window cannot be created");
    }
    dc_ = ::GetDC(window_);
    display_.load();
    coverOtherMonitors(window_);
    ::ShowWindow(window_, SW_SHOW);
    // Nobody else gives a new window the keyboard when no shell runs.
    ::SetForegroundWindow(window_);
    ::SetFocus(window_);
    display_.prepareBackdrop();
}

LRESULT SaverWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTickTimerId) {
                display_.tick();
            }
            return 0;
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            // Every pixel is painted; erasing first would flicker.
            return 1;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            display_.keyDown();
            return 0;
        // A click is a left-button press and release on the window; other buttons and moves do
        // nothing. A double click comes as press, release, double click, release: its second
        // press is no click of its own, so a double click swaps the sky once.
        case WM_LBUTTONDOWN:
            leftButtonDown_ = true;
            ::SetCapture(window_);
            return 0;
        case WM_LBUTTONDBLCLK:
            leftButtonDown_ = false;
            return 0;
        case WM_LBUTTONUP:
            releaseLeftButton(lParam);
            return 0;
        case WM_DESTROY:
            // Closed by someone else: the run is over.
            runtime().endProcess(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

void SaverWindow::releaseLeftButton(LPARAM position) {
    const bool wasDown = std::exchange(leftButtonDown_, false);
    ::ReleaseCapture();
    RECT client;
    ::GetClientRect(window_, &client);
    const POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (wasDown && ::PtInRect(&client, at)) {
        display_.click();
    }
}

void SaverWindow::paint() {
    PAINTSTRUCT painting;
    const HDC dc = ::BeginPaint(window_, &painting);
    if (hasFrame_) {
        paintSurface(dc, frame_);
    } else {
        ::FillRect(dc, &painting.rcPaint, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    ::EndPaint(window_, &painting);
}

void SaverWindow::startTicking(int intervalMs) {
    if (::SetTimer(window_, kTickTimerId, static_cast<UINT>(intervalMs), nullptr) == 0) {
        throw RunTimeError("The saver's timer cannot be started");
    }
}

Surface& SaverWindow::beginFrame() {
    RECT client;
    ::GetClientRect(window_, &client);
    const std::int32_t width = std::min<std::int32_t>(client.right, display_.width());
    const std::int32_t height = std::min<std::int32_t>(client.bottom, display_.height());
    // Allocated once: the size changes only if the window does.
    if (frame_.width() != width || frame_.height() != height) {
        frame_.resize(width, height);
    }
    return frame_;
}

void SaverWindow::presentFrame() {
    hasFrame_ = true;
    paintSurface(dc_, frame_);
}

}  // namespace mirenza
