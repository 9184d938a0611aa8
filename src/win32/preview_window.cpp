#include "win32/preview_window.h"

#include <string>
#include <utility>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "preview/preview_geometry.h"
#include "win32/paint_surface.h"
#include "win32/win32_runtime.h"

namespace mirenza {

namespace {

constexpr wchar_t kClassName[] = L"MirenzaPreview";

// Windows tells a child nothing when another process's window, its parent, changes size, and
// a window procedure of another process cannot be subclassed: the host is looked at on a timer.
// A quarter of a second is quick enough for a settings page and costs nothing worth measuring.
constexpr UINT_PTR kFollowTimer = 1;
constexpr UINT kFollowIntervalMs = 250;

SIZE clientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

}  // namespace

PreviewWindow::PreviewWindow(Win32Runtime& runtime, HWND host, std::string language)
    : WindowBase(runtime), host_(host), frame_(text_, std::move(language)) {}

HWND PreviewWindow::create(const std::wstring& caption, DWORD style, HWND parent) {
    return createWindow(0, kClassName, caption, style,
                        RECT{0, 0, frame_.shown().width(), frame_.shown().height()}, parent);
}

bool PreviewWindow::show() {
    registerWindowClass({.name = kClassName, .cursor = ::LoadCursorW(nullptr, IDC_ARROW)});
    fitHost(clientSize(host_));
    // A child of the host from the start: it lives inside the host's client area and is
    // destroyed with the host's window. Disabled, it takes no input: the system hands clicks on
    // it to the host, and it never takes the focus.
    window_ = create(toWide(kPreviewCaption), WS_CHILD | WS_DISABLED | WS_CLIPSIBLINGS, host_);
    if (window_ == nullptr) {
        if (!::IsWindow(host_)) {
            return false;
        }
        throw RunTimeError(RunTimeFault::WindowNotCreated);
    }
    // When the host's thread or process ends, the system may take our child with the host's
    // windows without a word to us: the timer lives on a window of our own that only receives
    // messages, which notices that the host is gone.
    watch_ = create(L"", 0, HWND_MESSAGE);
    if (watch_ == nullptr || ::SetTimer(watch_, kFollowTimer, kFollowIntervalMs, nullptr) == 0) {
        throw RunTimeError(RunTimeFault::TimerNotStarted);
    }
    ::ShowWindow(window_, SW_SHOWNA);
    return true;
}

LRESULT PreviewWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            followHost();
            return 0;
        case WM_ERASEBKGND:
            // The picture covers every pixel.
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_DESTROY:
            // The host's window took its children with it, ours included: the run is over.
            if (window == window_) {
                window_ = nullptr;
                runtime().endProcess(0);
            }
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

bool PreviewWindow::fitHost(SIZE host) {
    if (host.cx == composedFor_.cx && host.cy == composedFor_.cy) {
        return false;
    }
    const TwipsPerPixel perPixel = twipsPerPixel(runtime().screenMetrics());
    const PreviewGeometry geometry = previewGeometry(Rect{0, 0, host.cx, host.cy}, perPixel);
    frame_.compose(geometry);
    composedFor_ = host;
    return true;
}

void PreviewWindow::followHost() {
    if (!::IsWindow(host_) || !::IsWindow(window_)) {
        runtime().endProcess(0);
        return;
    }
    if (!fitHost(clientSize(host_))) {
        return;
    }
    ::SetWindowPos(window_, nullptr, 0, 0, frame_.shown().width(), frame_.shown().height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(window_, nullptr, FALSE);
}

void PreviewWindow::paint() {
    PAINTSTRUCT paintInfo;
    const HDC dc = ::BeginPaint(window_, &paintInfo);
    paintSurface(dc, frame_.shown());
    ::EndPaint(window_, &paintInfo);
}

}  // namespace mirenza
