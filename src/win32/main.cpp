/*
 * Entry point on Windows: one runtime serves as window finder, instance claim and program info,
 * and the mode entries open their windows through it. startUp picks and opens a mode; the message
 * loop runs only when a window is open and the runtime did not end during start-up. Windows are
 * closed and the cursor restored before any stored failure is reported in the program's language,
 * which makes the exit status 1.
 */
#include <windows.h>

#include <optional>
#include <string>

#include "platform/run_time_error.h"
#include "platform/ui_language.h"
#include "startup/start_up.h"
#include "win32/win32_mode_entries.h"
#include "win32/win32_runtime.h"

namespace {

// Tab, the arrows, Enter and Escape move between and press the controls of a dialog.
bool isDialogKeyboardMessage(MSG& message) {
    // Finds the top-level window of whatever control the message is for; only windows of the
    // system's dialog class get IsDialogMessageW, which takes the messages it handles.
    const HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    return topLevel != nullptr &&
           ::GetClassLongPtrW(topLevel, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) &&
           ::IsDialogMessageW(topLevel, &message);
}

int runMessageLoop() {
    MSG message{};
    BOOL result;
    while ((result = ::GetMessageW(&message, nullptr, 0, 0)) != 0) {
        // GetMessageW returns -1 on an error, which would otherwise loop forever.
        if (result == -1) {
            return 1;
        }
        if (isDialogKeyboardMessage(message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace mirenza;

    Win32Runtime runtime;
    Win32ModeEntries modes(runtime);
    int status = 0;
    try {
        startUp(runtime, runtime, runtime, modes);
        if (runtime.hasEnded()) {
            status = runtime.exitStatus();
        } else if (modes.hasOpenWindow()) {
            status = runMessageLoop();
        }
    } catch (...) {
        runtime.fail(currentFailure());
    }

    modes.closeAll();
    runtime.restoreCursor();
    if (const std::optional<RunTimeFailure> error = runtime.takeError()) {
        // A quit message still waiting would close the message box at once.
        MSG quit;
        ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        reportRunTimeError(*error, uiLanguageFor(programLanguage(runtime)));
        return 1;
    }
    return status;
}
