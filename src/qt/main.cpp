#include <QGuiApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/run_time_error.h"
#include "platform/ui_language.h"
#include "qt/mirenza_application.h"
#include "qt/qt_mode_entries.h"
#include "qt/qt_runtime.h"
#include "qt/termination_signal.h"
#include "qt/utf8_locale.h"
#include "qt/x11_windows.h"
#include "startup/command_line.h"
#include "startup/start_up.h"

namespace {

bool usesX11() {
    return qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mirenza;

    // Answered before anything needs a display, so that they work in a plain terminal too.
    if (const std::optional<std::string> text =
            informationText(commandLineText(argc, argv), MIRENZA_VERSION)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    // An argument that selects no mode still runs as before (the instance check, the settings
    // read, the status), but the user learns how the program is called.
    if (modeFor(modeText(commandLineText(argc, argv))) == Mode::None) {
        std::fputs(std::string(usageLine()).c_str(), stderr);
    }
    // The runtime keeps the environment as it is now, so that the language comes from the
    // variables the user set, whatever locale the system has generated; and the command line
    // before Qt removes the options it knows (such as -display).
    QtRuntime runtime(commandLineText(argc, argv));
    settleUtf8Locale();
    // The program looks up and embeds into X11 windows, so it runs on X11 also in a Wayland
    // session (through XWayland), unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    X11Windows windows;
    if (usesX11() && !windows.connected()) {
        const std::string display = X11Connection::displayName();
        if (display.empty()) {
            std::fprintf(stderr, "mirenza: cannot open the X display: DISPLAY is not set\n");
        } else {
            std::fprintf(stderr, "mirenza: cannot open the X display \"%s\"\n", display.c_str());
        }
        return 1;
    }

    MirenzaApplication application(argc, argv);
    // A screen locker ends its saver with SIGTERM: the windows close and the cursor comes back
    // as after a key press, and then the signal ends the process, so that the locker sees its
    // saver ended by the signal it sent.
    bool terminated = false;
    TerminationSignal termination([&runtime, &terminated] {
        terminated = true;
        runtime.endProcess(0);
    });
    QtModeEntries modes(runtime, windows);
    int status = 0;
    try {
        startUp(windows, windows, runtime, modes);
        if (runtime.hasEnded()) {
            status = runtime.exitStatus();
        } else if (modes.hasOpenWindow()) {
            status = QApplication::exec();
        }
    } catch (...) {
        application.recordError(currentFailure());
    }

    modes.closeAll();
    runtime.restoreCursor();
    if (const std::optional<RunTimeFailure> error = application.takeError()) {
        reportRunTimeError(*error, uiLanguageFor(programLanguage(runtime)));
        return 1;
    }
    if (terminated) {
        // The server has taken the windows down before the parent learns of the end.
        QGuiApplication::sync();
        termination.endBySignal();
    }
    return status;
}
