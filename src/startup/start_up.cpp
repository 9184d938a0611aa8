#include "startup/start_up.h"

#include "platform/profile_file.h"
#include "startup/program_texts.h"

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

    // The directory's last character is not examined: a program in "/" gives "//Mirenza.ini",
    // which names the same file.
    outcome.iniPath = program.programDirectory() + "/" + std::string(kSettingsFileName);
    outcome.appearRate =
        getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, outcome.iniPath);

    outcome.mode = modeFor(modeText(program.commandLineText()));
    outcome.hostWindowHandle = hostWindowHandle(program.commandLineText());

    switch (outcome.mode) {
        case Mode::Preview:
            modes.startPreview(outcome.hostWindowHandle);
            break;
        case Mode::FullScreen:
            modes.startFullScreen(outcome.appearRate);
            break;
        case Mode::Settings:
            modes.startSettings(outcome.appearRate, outcome.iniPath);
            break;
        case Mode::None:
            break;
    }
    return outcome;
}

}  // namespace mirenza
