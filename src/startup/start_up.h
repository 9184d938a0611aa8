#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime_services.h"
#include "settings/monitor_choice.h"
#include "settings/settings_location.h"

namespace mirenza {

// What a mode needs of the settings: the appearance rate, the language to speak and how the
// full-screen display uses several monitors.
struct RunSettings {
    std::int32_t appearRate = 0;
    std::string language;
    MonitorChoice monitors = MonitorChoice::Span;
};

// The three ways the program can go on once start-up has chosen a mode. Each opens its
// window and returns; the process lives on while one of the program's windows is open. The
// window a mode opens is kept here until closeAll, which a front end calls before its own
// members go, since its window may use them.
class ModeEntries {
public:
    virtual ~ModeEntries() = default;

    bool hasOpenWindow() const { return window_ != nullptr; }
    // Destroys the open window, before the process ends.
    void closeAll() { window_.reset(); }

    // Whether the full-screen mode can draw into a window of another program that a screen
    // locker names; where it cannot, it always opens a captioned window of its own.
    virtual bool drawsInLockerWindows() const = 0;
    // Into a window of its own over the primary screen, or into the host window at its size.
    virtual void startFullScreen(const RunSettings& settings,
                                 std::optional<std::uint32_t> hostWindow) = 0;
    virtual void startSettings(const RunSettings& settings, const SaveTarget& settingsFile) = 0;
    virtual void startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) = 0;

protected:
    // Keeps the window a mode opened, of whatever type the front end has for it.
    template <typename Window>
    Window& keep(std::unique_ptr<Window> window) {
        Window& kept = *window;
        window_ = std::move(window);
        return kept;
    }

private:
    std::shared_ptr<void> window_;
};

// The language the program speaks: the one the settings file names, or else the system's.
std::string programLanguage(const ProgramInfo& program);

// Refuses to run beside a running instance, reads the settings, works out the language, reads the
// mode and the window handle from the command line and hands over to one mode.
void startUp(const WindowFinder& windows, InstanceClaim& claim, const ProgramInfo& program,
             ModeEntries& modes);

}  // namespace mirenza
