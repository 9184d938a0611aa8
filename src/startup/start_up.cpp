#include "startup/start_up.h"

#include "platform/profile_file.h"
#include "startup/program_texts.h"
#include "startup/saver_host.h"

namespace mirenza {

StartUpOutcome startUp(const WindowFinder& windows, const ProgramInfo& program,
                       ModeEntries& modes) {
    StartUpOutcome outcome;

    // Both captions are always looked up, whatever the mode.
    const bool displayRunning = windows.topLevelWindowExists(kDisplayCaption);
    const bool settingsRunning = windows.topLevelWindowExists(kSettingsCaption);
    if (displayRunning || settingsRunning) {
        outcome.anotherInstanceRunning = true;
        return outcome;
    }

    const SettingsLocation settings = settingsLocation(
        program.programDirectory(), userConfigHome(program.environmentVariable("XDG_CONFIG_HOME"),
                                                   program.environmentVariable("HOME")));
    outcome.iniPath = settings.save.path;
    outcome.appearRate = getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate,
                                              settings.readPath);

    const std::string commandLine = program.commandLineText();
    outcome.mode = modeFor(modeText(commandLine));
    outcome.hostWindowHandle = hostWindowHandle(commandLine);

    switch (outcome.mode) {
        case Mode::Preview:
            modes.startPreview(outcome.hostWindowHandle);
            break;
        case Mode::FullScreen:
            modes.startFullScreen(
                outcome.appearRate,
                saverHostWindow(commandLine, program.environmentVariable("XSCREENSAVER_WINDOW")));
            break;
        case Mode::Settings:
            modes.startSettings(outcome.appearRate, settings.save);
            break;
        case Mode::None:
            break;
    }
    return outcome;
}

}  // namespace mirenza
