#pragma once

#include <windows.h>

#include <cstdint>

#include "settings/settings_location.h"

namespace mirenza {

class Win32Runtime;

// The settings dialog, captioned "Mirenza設定", owned by `owner` when it is not null.
class SettingsDialog {
public:
    SettingsDialog(Win32Runtime& runtime, std::int32_t appearRate, const SaveTarget& settingsFile,
                   HWND owner);
    ~SettingsDialog();
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;

    void show();
};

}  // namespace mirenza
