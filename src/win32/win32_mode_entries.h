#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rect.h"
#include "startup/start_up.h"

namespace mirenza {

class FullScreenSaver;
class Win32Runtime;

// Opens the window of the mode that start-up chose.
class Win32ModeEntries : public ModeEntries {
public:
    explicit Win32ModeEntries(Win32Runtime& runtime);
    ~Win32ModeEntries() override;
    Win32ModeEntries(const Win32ModeEntries&) = delete;
    Win32ModeEntries& operator=(const Win32ModeEntries&) = delete;

    bool drawsInLockerWindows() const override;
    void startFullScreen(const RunSettings& settings,
                         std::optional<std::uint32_t> hostWindow) override;
    void startSettings(const RunSettings& settings, const SaveTarget& settingsFile) override;
    void startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) override;

private:
    // A display over the monitors at `places`; the first one marks the run and follows the
    // system's monitors for all.
    void addSaver(const RunSettings& settings, const std::vector<Rect>& places);
    // The savers go on over the monitors as they are now: one that came is covered as the
    // settings say, one that went is dropped.
    void followMonitors(const RunSettings& settings);

    Win32Runtime& runtime_;
    // One display over all monitors, or one for each; kept by the base while they run.
    std::vector<std::unique_ptr<FullScreenSaver>>* savers_ = nullptr;
};

// The window a command line's handle names: handles are 32-bit values, sign-extended on 64-bit
// Windows. Nothing when it names no window.
std::optional<HWND> windowOfHandle(std::int32_t handle);

}  // namespace mirenza
