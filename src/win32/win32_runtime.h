#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/run_time_error.h"
#include "platform/runtime_services.h"
#include "platform/ui_language.h"

namespace mirenza {

// The runtime services on Win32: the command line, the program's folder and the environment,
// the primary monitor, the cursor, the end of the process, windows found by caption and the
// one-instance claim.
class Win32Runtime : public ProgramInfo,
                     public ScreenInfo,
                     public CursorControl,
                     public ProcessControl,
                     public WindowFinder,
                     public InstanceClaim {
public:
    Win32Runtime();
    ~Win32Runtime() override;
    Win32Runtime(const Win32Runtime&) = delete;
    Win32Runtime& operator=(const Win32Runtime&) = delete;

    std::string commandLineText() const override;
    std::string programDirectory() const override;
    std::string environmentVariable(std::string_view name) const override;
    ScreenMetrics screenMetrics() const override;
    void showCursor(bool show) override;
    void endProcess(int status) override;
    bool topLevelWindowExists(std::string_view caption) const override;
    bool claimInstance() override;

    // Shows the cursor again however often it was hidden.
    void restoreCursor();

    // A run-time error raised while a window handled a message: the message loop ends at once
    // and main reports it, once the windows are gone.
    void fail(RunTimeFailure failure);
    std::optional<RunTimeFailure> takeError();

    // Whether endProcess was called, and with which status. Ending before the message loop
    // runs must keep it from starting.
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

private:
    HANDLE instanceMutex_ = nullptr;
    std::optional<RunTimeFailure> error_;
    int cursorCount_ = 0;  // visible while 0 or more
    bool ended_ = false;
    int exitStatus_ = 0;
};

// The text after the program's name on a Windows command line, with the blanks before it
// removed: the name is quoted or ends at the first blank, as Windows itself reads it.
std::wstring_view argumentsOf(std::wstring_view commandLine);

// Shows a run-time error in a message box.
void reportRunTimeError(const RunTimeFailure& failure, UiLanguage language);

}  // namespace mirenza
