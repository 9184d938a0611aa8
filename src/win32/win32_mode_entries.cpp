/*
 * Opens the window for the mode start-up chose: full-screen savers for the monitor choice, the
 * settings dialog (owned by a control panel window when the command line names one), or a preview
 * inside a host window. Each window object is handed to the base class's keep, which holds it for
 * the run. savers_ points at the kept vector so that followMonitors can reshape it later. Only the
 * first saver gets the monitor-change callback, so a single handler updates the savers for every
 * monitor.
 */
#include "win32/win32_mode_entries.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "startup/command_line.h"
#include "win32/full_screen_saver.h"
#include "win32/monitors.h"
#include "win32/preview_window.h"
#include "win32/settings_dialog.h"
#include "win32/win32_runtime.h"

namespace mirenza {

// The cast goes through LONG_PTR, so a 32-bit handle is sign-extended to the pointer width. Zero
// is rejected before IsWindow is asked.
std::optional<HWND> windowOfHandle(std::int32_t handle) {
    const auto window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    if (handle == 0 || !::IsWindow(window)) {
        return std::nullopt;
    }
    return window;
}

Win32ModeEntries::Win32ModeEntries(Win32Runtime& runtime) : runtime_(runtime) {}

Win32ModeEntries::~Win32ModeEntries() {
    // Kept objects are closed while this object still exists, since the first saver's callback
    // captures this.
    closeAll();
}

// A screen locker's window (XSCREENSAVER_WINDOW, "-window-id") is an X11 notion: on Windows the
// saver always covers the screens itself.
bool Win32ModeEntries::drawsInLockerWindows() const {
    return false;
}

void Win32ModeEntries::startFullScreen(const RunSettings& settings, std::optional<std::uint32_t>) {
    const std::vector<Rect> monitors = monitorPlaces();
    // savers_ points into an object owned by keep, not by this class.
    savers_ = &keep(std::make_unique<std::vector<std::unique_ptr<FullScreenSaver>>>());
    switch (settings.monitors) {
        case MonitorChoice::Span:
            addSaver(settings, monitors);
            break;
        case MonitorChoice::Each:
            for (const Rect& monitor : monitors) {
                addSaver(settings, {monitor});
            }
            break;
        case MonitorChoice::Primary:
            addSaver(settings, {monitors.front()});
            break;
    }
    for (const auto& saver : *savers_) {
        saver->show();
    }
    if (settings.monitors == MonitorChoice::Primary) {
        coverOtherMonitors(savers_->front()->firstWindow());
    }
}

void Win32ModeEntries::addSaver(const RunSettings& settings, const std::vector<Rect>& places) {
    std::function<void()> monitorsChanged;
    // The first saver gets the callback. settings is copied into it, so the callback does not
    // depend on the caller's object.
    if (savers_->empty()) {
        monitorsChanged = [this, settings] { followMonitors(settings); };
    }
    savers_->push_back(std::make_unique<FullScreenSaver>(runtime_, settings.appearRate,
                                                         settings.language, places,
                                                         savers_->empty(), monitorsChanged));
}

void Win32ModeEntries::followMonitors(const RunSettings& settings) {
    const std::vector<Rect> monitors = monitorPlaces();
    switch (settings.monitors) {
        case MonitorChoice::Span:
            savers_->front()->followMonitors(monitors);
            break;
        case MonitorChoice::Each:
            // With Each, savers beyond the monitor count are destroyed and missing ones are added.
            // For example, 3 savers and 2 monitors leaves 2; 2 savers and 3 monitors makes the two
            // follow monitors 0 and 1 and adds one for monitor 2.
            savers_->resize(std::min(savers_->size(), monitors.size()));
            for (std::size_t i = 0; i < monitors.size(); ++i) {
                if (i < savers_->size()) {
                    (*savers_)[i]->followMonitors({monitors[i]});
                } else {
                    addSaver(settings, {monitors[i]});
                    // Startup has already shown its savers, so a saver added here must be shown
                    // now.
                    savers_->back()->show();
                }
            }
            break;
        case MonitorChoice::Primary:
            savers_->front()->followMonitors({monitors.front()});
            coverOtherMonitors(savers_->front()->firstWindow());
            break;
    }
}

void Win32ModeEntries::startSettings(const RunSettings& settings, const SaveTarget& settingsFile) {
    // "/c:HWND": the settings of Windows' control panel own the dialog.
    const std::optional<HWND> owner = windowOfHandle(hostWindowHandle(runtime_.commandLineText()));
    // With no valid owner handle, the dialog is made without an owner.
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
    // If the preview cannot be shown, everything kept is closed at once.
    if (!keep(std::make_unique<PreviewWindow>(runtime_, *host, settings.language)).show()) {
        closeAll();
    }
}

}  // namespace mirenza
