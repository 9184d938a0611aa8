#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/run_time_error.h"
#include "platform/runtime_services.h"
#include "platform/ui_language.h"

namespace mirenza {

// The runtime services on Qt: the program's command line and directory, the primary screen,
// the cursor and the end of the process. Needs a QApplication for everything but the command
// line.
class QtRuntime : public ProgramInfo,
                  public ScreenInfo,
                  public CursorControl,
                  public ProcessControl {
public:
    // The command line is the text after the program's name. The environment is taken as it is
    // now: what the program later changes in it for the toolkit (the locale) is not the user's.
    explicit QtRuntime(std::string commandLine);

    std::string commandLineText() const override { return commandLine_; }
    std::string programDirectory() const override;
    std::string environmentVariable(std::string_view name) const override;
    ScreenMetrics screenMetrics() const override;
    void showCursor(bool show) override;
    void endProcess(int status) override;

    // Shows the cursor again however often it was hidden.
    void restoreCursor();

    // Handles the window events that are waiting, once.
    void processPendingEvents();

    // Whether endProcess was called, and with which status. Ending before the event loop runs
    // must keep it from starting.
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

private:
    std::string commandLine_;
    std::map<std::string, std::string, std::less<>> environment_;
    int cursorCount_ = 0;  // visible while 0 or more
    bool ended_ = false;
    int exitStatus_ = 0;
};

// Shows a run-time error in a message box, or on stderr when there is no display to show it on.
void reportRunTimeError(const RunTimeFailure& failure, UiLanguage language);

}  // namespace mirenza
