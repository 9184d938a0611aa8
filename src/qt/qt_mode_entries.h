#pragma once

#include <functional>
#include <memory>

#include "startup/start_up.h"

namespace mirenza {

class PreviewWindow;
class ProgramSky;
class QtRuntime;
class X11HostWatch;
class X11Windows;

// Opens the window of the chosen mode and keeps it for the rest of the run.
class QtModeEntries : public ModeEntries {
public:
    QtModeEntries(QtRuntime& runtime, const X11Windows& windows);
    ~QtModeEntries() override;

    bool drawsInLockerWindows() const override;
    void startFullScreen(const RunSettings& settings,
                         std::optional<std::uint32_t> hostWindow) override;
    void startSettings(const RunSettings& settings, const SaveTarget& settingsFile) override;
    void startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) override;

private:
    // Ends the run when the host goes away. False when the host cannot be watched (it is gone
    // already, or there is no X connection): nothing may be shown in it then.
    bool watchHost(std::int32_t hostWindow, std::function<void(int, int)> resized);

    QtRuntime& runtime_;
    const X11Windows& windows_;
    // Outlives the windows: errors about a native window that went with its host must stay
    // swallowed until the window is gone.
    std::unique_ptr<X11HostWatch> hostWatch_;
    // The host's window, standing in for the screen when the display is drawn inside it.
    std::unique_ptr<ScreenInfo> hostScreen_;
    // The saver's skies, in the user's language; outlive the saver's window.
    std::unique_ptr<ProgramSky> sky_;
    PreviewWindow* previewWindow_ = nullptr;  // kept by the base while the preview runs
};

}  // namespace mirenza
