#include "win32/preview_window.h"

namespace mirenza {

PreviewWindow::PreviewWindow(Win32Runtime&, HWND) {}
PreviewWindow::~PreviewWindow() = default;
bool PreviewWindow::show() {
    return false;
}

}  // namespace mirenza
