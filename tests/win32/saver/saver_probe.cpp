// Reports what the Win32 API tells about the top-level window with a caption, one fact per line,
// for the end-to-end script to check, after doing to it what the options say:
//   --place LEFT TOP WIDTH HEIGHT   moves the window and gives it that size, as another program
//                                   may
//   --display-changed               tells it that the monitors changed (WM_DISPLAYCHANGE)
// The facts:
//   found HWND | found none      FindWindowW's answer
//   windows N                    top-level windows with exactly this caption
//   monitors N
// and, when one was found:
//   popup 0|1, framed 0|1, topmost 0|1, visible 0|1, rect LEFT TOP RIGHT BOTTOM,
//   foreground 0|1, focus 0|1, cursor-showing 0|1,
//   owned LEFT TOP RIGHT BOTTOM TOPMOST CAPTION-LENGTH   once per visible window it owns
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    std::wstring caption;
    HWND owner = nullptr;
    int captioned = 0;
    std::vector<HWND> owned;
};

BOOL CALLBACK visit(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    if (search.caption == text) {
        ++search.captioned;
    }
    if (search.owner != nullptr && ::GetWindow(window, GW_OWNER) == search.owner &&
        ::IsWindowVisible(window)) {
        search.owned.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK countMonitor(HMONITOR, HDC, LPRECT, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

bool hasStyle(HWND window, int which, LONG_PTR bits) {
    return (::GetWindowLongPtrW(window, which) & bits) != 0;
}

void printRect(const char* label, HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    std::printf("%s %ld %ld %ld %ld", label, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    const bool place = args.size() == 6 && args[0] == L"--place";
    const bool displayChanged = args.size() == 2 && args[0] == L"--display-changed";
    if (args.size() != 1 && !place && !displayChanged) {
        std::fprintf(stderr,
                     "usage: saver_probe [--place LEFT TOP WIDTH HEIGHT | --display-changed] "
                     "CAPTION\n");
        return 2;
    }
    Search search;
    search.caption = args.back();
    search.owner = ::FindWindowW(nullptr, search.caption.c_str());
    if (search.owner != nullptr && place) {
        ::SetWindowPos(search.owner, nullptr, std::stoi(args[1]), std::stoi(args[2]),
                       std::stoi(args[3]), std::stoi(args[4]), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (search.owner != nullptr && displayChanged) {
        // What the system sends every top-level window: the new bits per pixel and size.
        ::SendMessageW(search.owner, WM_DISPLAYCHANGE, 32,
                       MAKELPARAM(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    }
    ::EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    int monitors = 0;
    ::EnumDisplayMonitors(nullptr, nullptr, countMonitor, reinterpret_cast<LPARAM>(&monitors));

    const HWND window = search.owner;
    if (window == nullptr) {
        std::printf("found none\n");
    } else {
        std::printf("found %p\n", static_cast<void*>(window));
    }
    std::printf("windows %d\nmonitors %d\n", search.captioned, monitors);
    if (window == nullptr) {
        return 0;
    }
    std::printf("popup %d\n", hasStyle(window, GWL_STYLE, WS_POPUP));
    std::printf("framed %d\n", hasStyle(window, GWL_STYLE, WS_CAPTION | WS_THICKFRAME));
    std::printf("topmost %d\n", hasStyle(window, GWL_EXSTYLE, WS_EX_TOPMOST));
    std::printf("visible %d\n", ::IsWindowVisible(window) ? 1 : 0);
    printRect("rect", window);
    std::printf("\nforeground %d\n", ::GetForegroundWindow() == window);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread);
    std::printf("focus %d\n", thread.hwndFocus == window);
    // The cursor of the thread that has the keyboard: the saver's, once it is in front.
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    ::GetCursorInfo(&cursor);
    std::printf("cursor-showing %d\n", (cursor.flags & CURSOR_SHOWING) != 0);
    for (const HWND owned : search.owned) {
        printRect("owned", owned);
        std::printf(" %d %d\n", hasStyle(owned, GWL_EXSTYLE, WS_EX_TOPMOST),
                    ::GetWindowTextLengthW(owned));
    }
    return 0;
}
