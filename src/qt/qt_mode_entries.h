#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "startup/start_up.h"

namespace mirenza {

class FullScreenSaver;
using FullScreenSavers = std::vector<std::unique_ptr<FullScreenSaver>>;
class PreviewWindow;
class ProgramSky;
class QtRuntime;
class SharedSkyStart;
class X11HostWatch;
class X11Windows;

// Opens the window of the chosen mode and keeps it for the rest of the run.
class QtModeEntries : public ModeEntries {
public:
    QtModeEntries(QtRuntime& runtime, X11Windows& windows);
    ~QtModeEntries() override;

    bool drawsInLockerWindows() const override;
    void startFullScreen(const RunSettings& settings,
                         std::optional<std::uint32_t> hostWindow) override;
    void startSettings(const RunSettings& settings, const SaveTarget& settingsFile) override;
    void startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) override;

    // The full-screen displays started: one over all monitors, or one for each.
    std::vector<const FullScreenSaver*> fullScreenSavers() const;

private:
    // Ends the run when the host goes away. False when the host cannot be watched (it is gone
    // already, or there is no X connection): nothing may be shown in it then.
    bool watchHost(std::int32_t hostWindow, std::function<void(int, int)> resized);
    // The saver on its own follows the monitors as they come, go or change.
    void watchScreens();
    void followScreens(const RunSettings& settings);
    // The saver in a screen locker's window follows the window.
    void followHost(std::int32_t hostWindow, bool spans);

    QtRuntime& runtime_;
    X11Windows& windows_;
    // Outlives the windows: errors about a native window that went with its host must stay
    // swallowed until the window is gone.
    std::unique_ptr<X11HostWatch> hostWatch_;
    // The start of the sky that the savers on all monitors share, while this one runs.
    std::unique_ptr<SharedSkyStart> sharedSky_;
    // The saver's skies, in the user's language; outlive the saver's window.
    std::unique_ptr<ProgramSky> sky_;
    // One display over all monitors, or one for each; kept by the base while they run.
    FullScreenSavers* savers_ = nullptr;
    PreviewWindow* previewWindow_ = nullptr;  // kept by the base while the preview runs
    // Gathers the screens' signals of one change of the monitors into one follow.
    QTimer screensChanged_;
};

}  // namespace mirenza
