#pragma once

#include <windows.h>

#include <string>

#include "preview/preview_frame.h"
#include "win32/gdi_text_renderer.h"
#include "win32/window_base.h"

namespace mirenza {

class Win32Runtime;

// The preview picture in a child window that fills the host's client area. The window takes
// neither input nor the focus, follows the host's size and ends the run when the host's window
// goes away.
class PreviewWindow : private WindowBase {
public:
    // The picture's names are in `language`.
    PreviewWindow(Win32Runtime& runtime, HWND host, std::string language);

    // False when the host is gone before the child could be made.
    bool show();

private:
    // A window of the preview's class that this object handles, sized for the picture.
    HWND create(const std::wstring& caption, DWORD style, HWND parent);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Composes the picture for the host's client size; false when it was composed for that
    // size already.
    bool fitHost(SIZE host);
    void followHost();
    void paint();

    HWND host_;
    HWND window_ = nullptr;  // the child in the host
    HWND watch_ = nullptr;   // holds the timer that follows the host
    GdiTextRenderer text_;
    PreviewFrame frame_;
    SIZE composedFor_{-1, -1};
};

}  // namespace mirenza
