/*
 * Ties Win32 windows and dialogs to the C++ objects that handle their messages. createWindow and
 * createDialog set beingMade for the length of the creating call. The first message for a window
 * without user data claims that object and stores it in GWLP_USERDATA, so every later message goes
 * through dispatch to the object's handle. dispatch turns any exception into a run-time failure
 * and forgets the window at WM_NCDESTROY. The destructor unlinks and destroys whatever windows are
 * left.
 */
#include "win32/window_base.h"

#include <algorithm>
#include <utility>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "win32/win32_runtime.h"

namespace mirenza {

namespace {

// The object whose window this thread is making. The window's first message arrives before the
// call that makes it returns, and ties the window to the object: so the object hears every
// message its window gets, creation's included, whatever the kind of window.
thread_local WindowBase* beingMade = nullptr;

// Clears beingMade when creation ends, even if creation fails or no message claimed the object, so
// a later unrelated window cannot claim it.
class Making {
public:
    explicit Making(WindowBase* owner) { beingMade = owner; }
    ~Making() { beingMade = nullptr; }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
};

}  // namespace

WindowBase::WindowBase(Win32Runtime& runtime) : runtime_(runtime) {}

WindowBase::~WindowBase() {
    // All are let go of before any is destroyed, since destroying one may destroy others.
    const std::vector<HWND> windows = std::exchange(windows_, {});
    // User data is cleared first, so messages sent during destruction go to the default handling
    // instead of an object that is being destroyed.
    for (const HWND window : windows) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    for (const HWND window : windows) {
        // A window may already be gone because destroying its parent or owner destroyed it.
        if (::IsWindow(window)) {
            ::DestroyWindow(window);
        }
    }
}

void WindowBase::registerWindowClass(const WindowClass& windowClass) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof registered;
    // An existing class is left as it is, so only the first registration's procedure, cursor and
    // background take effect.
    if (::GetClassInfoExW(instance, windowClass.name, &registered)) {
        return;
    }
    registered.style = windowClass.style;
    registered.lpfnWndProc = windowClass.procedure;
    registered.hInstance = instance;
    registered.hCursor = windowClass.cursor;
    registered.hbrBackground = windowClass.background;
    registered.lpszClassName = windowClass.name;
    if (::RegisterClassExW(&registered) == 0) {
        throw RunTimeError(RunTimeFault::WindowClassNotRegistered, fromWide(windowClass.name));
    }
}

HWND WindowBase::createWindow(DWORD exStyle, const wchar_t* windowClass,
                              const std::wstring& caption, DWORD style, const RECT& place,
                              HWND parent) {
    HWND window = nullptr;
    {
        // The inner scope ends Making before the window is recorded. A null window, returned when
        // creation fails, is never recorded, and the caller gets the null back.
        const Making making(this);
        window = ::CreateWindowExW(exStyle, windowClass, caption.c_str(), style, place.left,
                                   place.top, place.right - place.left, place.bottom - place.top,
                                   parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    }
    if (window != nullptr) {
        windows_.push_back(window);
    }
    return window;
}

HWND WindowBase::createDialog(const DLGTEMPLATE& dialogTemplate, HWND owner) {
    HWND dialog = nullptr;
    {
        const Making making(this);
        // Dialogs use dialogProcedure, which claims the object on the dialog's first message, as
        // windowProcedure does for windows.
        dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), &dialogTemplate, owner,
                                              dialogProcedure, 0);
    }
    if (dialog != nullptr) {
        windows_.push_back(dialog);
    }
    return dialog;
}

void WindowBase::destroyWindow(HWND window) {
    // Letting go first means the object hears none of the destruction messages, WM_NCDESTROY
    // included.
    letGo(window);
    ::DestroyWindow(window);
}

LRESULT CALLBACK WindowBase::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    WindowBase* owner = ownerOf(window);
    // A window with no object and no object being made gets the default handling.
    if (owner == nullptr) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->dispatch(window, message, wParam, lParam);
}

INT_PTR CALLBACK WindowBase::dialogProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    WindowBase* owner = ownerOf(window);
    if (owner == nullptr) {
        // FALSE tells the dialog manager to handle the message itself.
        return FALSE;
    }
    return owner->dispatch(window, message, wParam, lParam);
}

WindowBase* WindowBase::ownerOf(HWND window) {
    auto* owner = reinterpret_cast<WindowBase*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // std::exchange clears beingMade, so only the first window to receive a message during the
    // creating call claims the object.
    if (owner == nullptr && beingMade != nullptr) {
        owner = std::exchange(beingMade, nullptr);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    return owner;
}

// Exceptions must not cross the Win32 callback. A handler that throws records the failure through
// the runtime, which ends the message loop, and the message gets 0.
LRESULT WindowBase::dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    try {
        result = handle(window, message, wParam, lParam);
    } catch (...) {
        runtime_.fail(currentFailure());
    }
    // WM_NCDESTROY is a window's last message; the window is forgotten only after handle has seen
    // it.
    if (message == WM_NCDESTROY) {
        letGo(window);
    }
    return result;
}

void WindowBase::letGo(HWND window) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Removing the window from windows_ keeps the destructor from destroying it a second time.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

}  // namespace mirenza
