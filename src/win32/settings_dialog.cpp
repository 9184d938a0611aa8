#include "win32/settings_dialog.h"

namespace mirenza {

SettingsDialog::SettingsDialog(Win32Runtime&, std::int32_t, const SaveTarget&, HWND) {}
SettingsDialog::~SettingsDialog() = default;
void SettingsDialog::show() {}

}  // namespace mirenza
