#pragma once

#include <windows.h>

#include "platform/surface.h"

namespace mirenza {

class Win32Runtime;

// The preview picture in a child window that fills the host's client area. The window takes
// neither input nor the focus, follows the host's size and ends the run when the host's window
// goes away.
class PreviewWindow {
public:
    PreviewWindow(Win32Runtime& runtime, HWND host);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    // False when the host is gone before the child could be made.
    bool show();

private:
    // A window of the preview's class that this object handles, sized for the picture.
    HWND create(const wchar_t* caption, DWORD style, HWND parent);
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Composes the picture for the host's client size; false when it was composed for that
    // size already.
    bool fitHost(SIZE host);
    void followHost();
    void paint();

    Win32Runtime& runtime_;
    HWND host_;
    HWND window_ = nullptr;  // the child in the host
    HWND watch_ = nullptr;   // holds the timer that follows the host
    Surface picture_;
    Surface shown_{0, 0};
    SIZE composedFor_{-1, -1};
    bool closing_ = false;
};

}  // namespace mirenza
