#include "win32/saver_window.h"

namespace mirenza {

SaverWindow::SaverWindow(Win32Runtime&, std::int32_t) {}
SaverWindow::~SaverWindow() = default;
void SaverWindow::show() {}

}  // namespace mirenza
