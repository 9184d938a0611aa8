#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace mirenza {

class Win32Runtime;

// What the program's windows share: the windows and dialogs an object makes send their messages
// to its handle(), from the first message on, and no exception leaves handle() for the system's
// frames that called it: the runtime ends the message loop and reports it. Every window the
// object made goes with it: it is let go of before it is destroyed, so that its last messages
// never reach an object half torn down; a window the system destroys first is simply forgotten.
class WindowBase {
public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // What the program's window classes differ in.
    struct WindowClass {
        const wchar_t* name = nullptr;
        UINT style = 0;
        HBRUSH background = nullptr;  // none: the window paints every pixel itself
        HCURSOR cursor = nullptr;     // none: the cursor stays as the window sets it
        // WindowBase's own, for windows that an object of it makes, unless given.
        WNDPROC procedure = windowProcedure;
    };
    // Registers the class in this program once; a later call for the same name does nothing.
    static void registerWindowClass(const WindowClass& windowClass);

protected:
    explicit WindowBase(Win32Runtime& runtime);
    ~WindowBase();

    // A window of a class registered with windowProcedure; null when the system makes none.
    HWND createWindow(DWORD exStyle, const wchar_t* windowClass, const std::wstring& caption,
                      DWORD style, const RECT& place, HWND parent);
    // A dialog from a template in memory; null when the system makes none.
    HWND createDialog(const DLGTEMPLATE& dialogTemplate, HWND owner);
    // Destroys a window this object made, its last messages reaching nobody.
    void destroyWindow(HWND window);

    Win32Runtime& runtime() const { return runtime_; }

private:
    // The procedure of a window class whose windows this base makes.
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    // A window's message: the result for the system, or, in a dialog, whether it was handled
    // (TRUE) or is left to the dialog's default (FALSE). A window passes what it leaves on to
    // DefWindowProcW.
    virtual LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    static INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    // Null for a window that belongs to no object (yet, or any longer).
    static WindowBase* ownerOf(HWND window);
    LRESULT dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void letGo(HWND window);

    Win32Runtime& runtime_;
    std::vector<HWND> windows_;
};

}  // namespace mirenza
