/*
 * Reads the monitors' rectangles with the primary first, and covers each non-primary monitor with
 * a black, topmost popup owned by a given window. coverOtherMonitors first destroys covers of this
 * class that the owner already has on the calling thread. It then reads the monitors afresh,
 * registers the cover class and makes and shows one cover per other monitor. Covers refuse
 * activation by mouse, so the owner keeps the keyboard.
 */
#include "win32/monitors.h"

#include <string_view>
#include <vector>

#include "platform/run_time_error.h"
#include "win32/window_base.h"

namespace mirenza {

namespace {

constexpr wchar_t kCoverClass[] = L"MirenzaMonitorCover";

LRESULT CALLBACK coverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A click on a cover leaves the keyboard with the saver, whose key press ends the run.
    if (message == WM_MOUSEACTIVATE) {
        return MA_NOACTIVATE;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM places) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        // The vector that monitorPlaces passed through the LPARAM; it lives only for the length of
        // the enumeration call.
        auto& found = *reinterpret_cast<std::vector<Rect>*>(places);
        const RECT& r = info.rcMonitor;
        const Rect place{r.left, r.top, r.right - r.left, r.bottom - r.top};
        if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) {
            // Moving the primary to the front keeps it first whatever order the system enumerates
            // in; the others keep that order.
            found.insert(found.begin(), place);
        } else {
            found.push_back(place);
        }
    }
    // Enumeration goes on even when one monitor's info cannot be read; that monitor is just left
    // out.
    return TRUE;
}

// Destroys the covers that the window `owner` (the LPARAM) owns.
BOOL CALLBACK destroyCoverOf(HWND window, LPARAM owner) {
    // A longer class name is cut to 63 characters, so it still cannot equal the shorter cover
    // class name.
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    if (::GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) &&
        std::wstring_view(className) == kCoverClass) {
        ::DestroyWindow(window);
    }
    return TRUE;
}

}  // namespace

std::vector<Rect> monitorPlaces() {
    std::vector<Rect> places;
    ::EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&places));
    if (places.empty()) {
        throw RunTimeError(RunTimeFault::PrimaryMonitorNotFound);
    }
    return places;
}

void coverOtherMonitors(HWND owner) {
    ::EnumThreadWindows(::GetCurrentThreadId(), destroyCoverOf, reinterpret_cast<LPARAM>(owner));
    const std::vector<Rect> places = monitorPlaces();
    // Dropping the first element drops the primary; with a single monitor nothing is left, and no
    // class is registered.
    const std::vector<Rect> others(places.begin() + 1, places.end());
    if (others.empty()) {
        return;
    }
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WindowBase::registerWindowClass(
        {.name = kCoverClass,
         .background = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)),
         .procedure = coverProcedure});
    for (const Rect& monitor : others) {
        const HWND cover =
            ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, L"",
                              WS_POPUP, monitor.left, monitor.top, monitor.width, monitor.height,
                              owner, nullptr, instance, nullptr);
        if (cover == nullptr) {
            throw RunTimeError(RunTimeFault::WindowNotCreated);
        }
        ::ShowWindow(cover, SW_SHOWNOACTIVATE);
    }
}

}  // namespace mirenza
