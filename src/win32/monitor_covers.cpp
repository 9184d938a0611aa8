/*
 * Finds the primary monitor's rectangle, and covers every other monitor with a black topmost
 * window owned by a given window. The covers' class is registered when first needed and reused
 * afterwards; each cover is shown without taking activation.
 */
#include "win32/monitor_covers.h"

#include <vector>

#include "platform/run_time_error.h"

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

void registerCoverClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    // Already registered by an earlier call: the class is reused.
    if (::GetClassInfoExW(instance, kCoverClass, &windowClass)) {
        return;
    }
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = coverProcedure;
    windowClass.hInstance = instance;
    // The default procedure erases with this brush, so each cover shows plain black.
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kCoverClass;
    if (::RegisterClassExW(&windowClass) == 0) {
        throw RunTimeError("The window class of the monitor covers cannot be registered");
    }
}

BOOL CALLBACK collectOtherMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM rects) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // The primary monitor is left out, and so is any monitor whose information cannot be read.
    if (::GetMonitorInfoW(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) == 0) {
        reinterpret_cast<std::vector<RECT>*>(rects)->push_back(info.rcMonitor);
    }
    return TRUE;
}

}  // namespace

RECT primaryMonitorRect() {
    // Point 0,0 is the primary monitor's top-left corner in screen coordinates.
    const HMONITOR primary = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (primary == nullptr || !::GetMonitorInfoW(primary, &info)) {
        throw RunTimeError("The primary monitor cannot be found");
    }
    return info.rcMonitor;
}

void coverOtherMonitors(HWND owner) {
    std::vector<RECT> others;
    ::EnumDisplayMonitors(nullptr, nullptr, collectOtherMonitor, reinterpret_cast<LPARAM>(&others));
    // With no other monitors, no class is registered and no cover is made.
    if (others.empty()) {
        return;
    }
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    registerCoverClass(instance);
    for (const RECT& monitor : others) {
        // Owned by `owner`, the covers are destroyed with it; the tool-window style keeps them off
        // the taskbar.
        const HWND cover =
            ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, L"",
                              WS_POPUP, monitor.left, monitor.top, monitor.right - monitor.left,
                              monitor.bottom - monitor.top, owner, nullptr, instance, nullptr);
        if (cover == nullptr) {
            throw RunTimeError("A window over a monitor cannot be created");
        }
        ::ShowWindow(cover, SW_SHOWNOACTIVATE);
    }
}

}  // namespace mirenza
