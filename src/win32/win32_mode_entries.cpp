#include "win32/win32_mode_entries.h"

#include <memory>
#include <vector>

#include "startup/command_line.h"
#include "win32/full_screen_saver.h"
#include "win32/monitors.h"
#include "win32/preview_window.h"
#include "win32/settings_dialog.h"
#include "win32/win32_runtime.h"

namespace mirenza {

std::optional<HWND> windowOfHandle(std::int32_t handle) {
    const auto window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    if (handle == 0 || !::IsWindow(window)) {
        return std::nullopt;
    }
    return window;
}

Win32ModeEntries::Win32ModeEntries(Win32Runtime& runtime) : runtime_(runtime) {}

Win32ModeEntries::~Win32ModeEntries() {
    closeAll();
}

// A screen locker's window (XSCREENSAVER_WINDOW, "-window-id") is an X11 notion: on Windows the
// saver always covers the screens itself.
bool Win32ModeEntries::drawsInLockerWindows() const {
    return false;
}

void Win32ModeEntries::startFullScreen(const RunSettings& settings, std::optional<std::uint32_t>) {
    const std::vector<Rect> monitors = monitorPlaces();
    auto& savers = keep(std::make_unique<std::vector<std::unique_ptr<FullScreenSaver>>>());
    const auto add = [&](std::vector<Rect> places) {
        savers.push_back(std::make_unique<FullScreenSaver>(
            runtime_, settings.appearRate, settings.language, places, savers.empty()));
    };
    switch (settings.monitors) {
        case MonitorChoice::Span:
            add(monitors);
            break;
        case MonitorChoice::Each:
            for (const Rect& monitor : monitors) {
                add({monitor});
            }
            break;
        case MonitorChoice::Primary:
            add({monitors.front()});
            break;
    }
    for (const auto& saver : savers) {
        saver->show();
    }
    if (settings.monitors == MonitorChoice::Primary) {
        coverOtherMonitors(savers.front()->firstWindow());
    }
}

void Win32ModeEntries::startSettings(const RunSettings& settings, const SaveTarget& settingsFile) {
    // "/c:HWND": the settings of Windows' control panel own the dialog.
    const std::optional<HWND> owner = windowOfHandle(hostWindowHandle(runtime_.commandLineText()));
    keep(std::make_unique<SettingsDialog>(runtime_, settings.language, settings.appearRate,
                                          settingsFile, owner.value_or(nullptr)))
        .show();
}

void Win32ModeEntries::startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) {
    // A handle that names no window shows nothing, and the run ends.
    const std::optional<HWND> host = windowOfHandle(hostWindowHandle);
    if (!host) {
        return;
    }
    if (!keep(std::make_unique<PreviewWindow>(runtime_, *host, settings.language)).show()) {
        closeAll();
    }
}

}  // namespace mirenza
