#include "qt/qt_mode_entries.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/random_source.h"
#include "platform/sky_clock_now.h"
#include "preview/preview_geometry.h"
#include "qt/full_screen_saver.h"
#include "qt/preview_window.h"
#include "qt/program_sky.h"
#include "qt/qt_runtime.h"
#include "qt/screen_metrics.h"
#include "qt/settings_dialog.h"
#include "qt/x11_host_watch.h"
#include "qt/x11_shared_sky.h"
#include "qt/x11_windows.h"

namespace mirenza {

namespace {

// Every screen, the primary one first.
std::vector<QScreen*> primaryFirst() {
    QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<QScreen*> screens{primary};
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens.push_back(screen);
        }
    }
    return screens;
}

// A screen locker's window covers a monitor, or the whole screen; a window that covers none,
// such as the preview pane of a screen saver's settings, is no part of a span.
bool coversAMonitor(const Rect& window, const std::vector<Rect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(), [&window](const Rect& monitor) {
        return window.contains(monitor.left, monitor.top) &&
               std::int64_t{window.left} + window.width >=
                   std::int64_t{monitor.left} + monitor.width &&
               std::int64_t{window.top} + window.height >=
                   std::int64_t{monitor.top} + monitor.height;
    });
}

}  // namespace

QtModeEntries::QtModeEntries(QtRuntime& runtime, X11Windows& windows)
    : runtime_(runtime), windows_(windows) {}

QtModeEntries::~QtModeEntries() {
    closeAll();
}

bool QtModeEntries::drawsInLockerWindows() const {
    return true;
}

void QtModeEntries::startFullScreen(const RunSettings& settings,
                                    std::optional<std::uint32_t> hostWindow) {
    sky_ = std::make_unique<ProgramSky>(settings.language, skyMomentOfEnvironment());
    const SaverOutside outside{runtime_, runtime_, sky_->source(), settings.appearRate};
    if (!hostWindow) {
        savers_ = &keep(std::make_unique<FullScreenSavers>());
        followScreens(settings);
        screensChanged_.setSingleShot(true);
        QObject::connect(&screensChanged_, &QTimer::timeout,
                         [this, settings] { followScreens(settings); });
        watchScreens();
        return;
    }
    // As X window ids go, no id needs the top bit. A root window is taken as any other: savers
    // run on the root window draw over the whole screen and end when the locker signals them.
    const auto handle = static_cast<std::int32_t>(*hostWindow);
    const Rect host = windows_.windowRect(handle);
    const std::vector<Rect> monitors = windows_.monitors();
    const bool spans = settings.monitors == MonitorChoice::Span && coversAMonitor(host, monitors);
    if (host.isEmpty() ||
        !watchHost(handle, [this, handle, spans](int, int) { followHost(handle, spans); })) {
        return;
    }
    const SkyStart fresh{skyClockNow(), RandomSource::systemClockNanoseconds()};
    savers_ = &keep(std::make_unique<FullScreenSavers>());
    if (spans) {
        // A locker starts a saver like this one on every monitor: each shows its part of the
        // sky that the first of them started.
        sharedSky_ = std::make_unique<SharedSkyStart>(windows_.connection());
        savers_->push_back(std::make_unique<FullScreenSaver>(outside, *hostWindow, host, monitors,
                                                             sharedSky_->join(fresh)));
    } else {
        // Every monitor, or the window that is no monitor's, its own sky at its size.
        const Rect place{0, 0, host.width, host.height};
        savers_->push_back(std::make_unique<FullScreenSaver>(outside, *hostWindow, place,
                                                             std::vector<Rect>{}, fresh));
    }
    savers_->front()->show();
}

// Each saver there already goes on over the screens as they are now; a monitor that came gets a
// saver of its own where every monitor shows its own sky, and one that went takes its saver
// along.
void QtModeEntries::followScreens(const RunSettings& settings) {
    const std::vector<QScreen*> screens = primaryFirst();
    const bool starting = savers_->empty();
    // While monitors are set anew there may be none for a moment: the windows stay as they are
    // until the next change.
    if (!starting && std::any_of(screens.begin(), screens.end(), [](QScreen* screen) {
            return screen == nullptr || devicePlaceOf(*screen).isEmpty();
        })) {
        return;
    }
    if (settings.monitors == MonitorChoice::Each) {
        savers_->resize(std::min(savers_->size(), screens.size()));
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (i < savers_->size()) {
                (*savers_)[i]->followScreens({screens[i]});
                continue;
            }
            const SaverOutside outside{runtime_, runtime_, sky_->source(), settings.appearRate};
            savers_->push_back(std::make_unique<FullScreenSaver>(
                outside, std::vector<QScreen*>{screens[i]}, savers_->empty()));
            if (!starting) {
                savers_->back()->show();
            }
        }
    } else if (starting) {
        const SaverOutside outside{runtime_, runtime_, sky_->source(), settings.appearRate};
        if (settings.monitors == MonitorChoice::Primary) {
            // The other monitors go black: a screen saver shows nothing of the desktop.
            savers_->push_back(std::make_unique<FullScreenSaver>(
                outside, std::vector<QScreen*>{screens.front()}, true,
                std::vector<QScreen*>(screens.begin() + 1, screens.end())));
        } else {
            savers_->push_back(std::make_unique<FullScreenSaver>(outside, screens, true));
        }
    } else if (settings.monitors == MonitorChoice::Primary) {
        savers_->front()->followScreens({screens.front()},
                                        std::vector<QScreen*>(screens.begin() + 1, screens.end()));
    } else {
        savers_->front()->followScreens(screens);
    }
    if (starting) {
        for (const auto& saver : *savers_) {
            saver->show();
        }
    }
}

void QtModeEntries::watchScreens() {
    const auto changed = [this] { screensChanged_.start(0); };
    const auto watchScreen = [this, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, &screensChanged_, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &screensChanged_,
                     [changed, watchScreen](QScreen* screen) {
                         watchScreen(screen);
                         changed();
                     });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &screensChanged_, changed);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &screensChanged_, changed);
}

void QtModeEntries::followHost(std::int32_t hostWindow, bool spans) {
    const Rect host = windows_.windowRect(hostWindow);
    if (host.isEmpty()) {
        return;  // going away: the watch ends the run
    }
    if (spans) {
        savers_->front()->followHost(host, windows_.monitors());
    } else {
        savers_->front()->followHost({0, 0, host.width, host.height}, {});
    }
}

void QtModeEntries::startSettings(const RunSettings& settings, const SaveTarget& settingsFile) {
    runtime_.processPendingEvents();
    SettingsDialog& dialog = keep(std::make_unique<SettingsDialog>(settings.language));
    dialog.load(settings.appearRate, settingsFile, runtime_);
    // Shown once: the run is over as soon as the dialog closes, however it closes, whatever
    // other windows Qt may still count as open.
    QObject::connect(&dialog, &QDialog::finished, [this] { runtime_.endProcess(0); });
    dialog.show();
    dialog.activateWindow();
}

void QtModeEntries::startPreview(const RunSettings& settings, std::int32_t hostWindowHandle) {
    // A handle that names no window shows nothing, and the run ends. So does a root window: it
    // is the screen, no program's window to show a preview in, and it never goes away.
    if (windows_.isRootWindow(hostWindowHandle)) {
        return;
    }
    const Rect host = windows_.windowRect(hostWindowHandle);
    if (host.isEmpty()) {
        return;
    }
    const TwipsPerPixel perPixel = twipsPerPixel(runtime_.screenMetrics());
    const PreviewGeometry geometry = previewGeometry(host, perPixel);
    const bool watched = watchHost(hostWindowHandle, [this, perPixel](int width, int height) {
        previewWindow_->showPreview(previewGeometry({0, 0, width, height}, perPixel));
    });
    if (!watched) {
        return;
    }
    previewWindow_ = &keep(std::make_unique<PreviewWindow>(settings.language));
    previewWindow_->attachTo(hostWindowHandle);
    previewWindow_->showPreview(geometry);
}

// The host is watched before it is used, so that it cannot vanish unnoticed in between.
bool QtModeEntries::watchHost(std::int32_t hostWindow, std::function<void(int, int)> resized) {
    hostWatch_ = std::make_unique<X11HostWatch>(hostWindow,
                                                X11HostWatch::Handlers{
                                                    .resized = std::move(resized),
                                                    .destroyed = [this] { runtime_.endProcess(0); },
                                                });
    if (!hostWatch_->start()) {
        hostWatch_.reset();
        return false;
    }
    return true;
}

std::vector<const FullScreenSaver*> QtModeEntries::fullScreenSavers() const {
    std::vector<const FullScreenSaver*> savers;
    if (savers_ != nullptr) {
        for (const auto& saver : *savers_) {
            savers.push_back(saver.get());
        }
    }
    return savers;
}

}  // namespace mirenza
