#include "startup/qt_mode_entries.h"

#include "display/form1_window.h"
#include "platform/qt_runtime.h"
#include "platform/x11_host_watch.h"
#include "platform/x11_windows.h"
#include "preview/form3_window.h"
#include "preview/preview_geometry.h"
#include "settings/form2_dialog.h"

namespace mirenza {

QtModeEntries::QtModeEntries(QtRuntime& runtime, const X11Windows& windows)
    : runtime_(runtime), windows_(windows) {}

QtModeEntries::~QtModeEntries() = default;

void QtModeEntries::startFullScreen(std::int32_t appearRate) {
    display_ = std::make_unique<Form1Window>(runtime_, runtime_, runtime_, appearRate);
    display_->showOverScreen();
}

void QtModeEntries::startSettings(std::int32_t appearRate, const std::string& iniPath) {
    runtime_.processPendingEvents();
    settings_ = std::make_unique<Form2Dialog>();
    settings_->load(appearRate, iniPath, runtime_);
    // Shown once: the run is over as soon as the dialog closes, however it closes, whatever
    // other windows Qt may still count as open.
    QObject::connect(settings_.get(), &QDialog::finished, [this] { runtime_.endProcess(0); });
    settings_->show();
    settings_->activateWindow();
}

void QtModeEntries::startPreview(std::int32_t hostWindowHandle) {
    // A handle that names no window shows nothing, and the run ends.
    const WindowRect host = windows_.windowRect(hostWindowHandle);
    if (host.isEmpty()) {
        return;
    }
    const ScreenMetrics screen = runtime_.screenMetrics();
    const PreviewGeometry geometry =
        previewGeometry(host, screen.twipsPerPixelX, screen.twipsPerPixelY);

    // The preview must not outlive its host. The host is watched before it is used, so that
    // it cannot vanish unnoticed in between; a host that cannot be watched shows nothing.
    hostWatch_ = std::make_unique<X11HostWatch>(
        hostWindowHandle,
        X11HostWatch::Handlers{
            .resized =
                [this, screen](int width, int height) {
                    preview_->showPreview(previewGeometry(
                        {0, 0, width, height}, screen.twipsPerPixelX, screen.twipsPerPixelY));
                },
            .destroyed = [this] { runtime_.endProcess(0); },
        });
    if (!hostWatch_->start()) {
        hostWatch_.reset();
        return;
    }
    preview_ = std::make_unique<Form3Window>();
    preview_->attachTo(hostWindowHandle);
    preview_->showPreview(geometry);
}

bool QtModeEntries::hasOpenWindow() const {
    return display_ != nullptr || settings_ != nullptr || preview_ != nullptr;
}

void QtModeEntries::closeAll() {
    display_.reset();
    settings_.reset();
    preview_.reset();
}

}  // namespace mirenza
