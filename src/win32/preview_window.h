#pragma once

#include <windows.h>

namespace mirenza {

class Win32Runtime;

// The preview picture in a child window that fills the host's client area.
class PreviewWindow {
public:
    PreviewWindow(Win32Runtime& runtime, HWND host);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    // False when the host is gone before the child could be made.
    bool show();
};

}  // namespace mirenza
