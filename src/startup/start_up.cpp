#include "startup/start_up.h"

#include "display/saver_caption.h"
#include "platform/user_language.h"
#include "settings/settings_caption.h"
#include "settings/settings_file.h"
#include "startup/command_line.h"
#include "startup/saver_host.h"

namespace mirenza {

std::string programLanguage(const ProgramInfo& program) {
    const SettingsLocation settings =
        settingsLocation(program.programDirectory(), perUserSettingsFolder(program));
    return chooseLanguage(readLanguageSetting(settings.readPath), userLanguage(program));
}

void startUp(const WindowFinder& windows, InstanceClaim& claim, const ProgramInfo& program,
             ModeEntries& modes) {
    const std::string commandLine = program.commandLineText();
    const Mode mode = modeFor(modeText(commandLine));
    const std::optional<std::uint32_t> saverHost =
        mode == Mode::FullScreen && modes.drawsInLockerWindows()
            ? saverHostWindow(commandLine, program.environmentVariable("XSCREENSAVER_WINDOW"))
            : std::nullopt;
    // The captions below find a running instance only once its window exists; two starts at
    // the same moment would both miss the other's. So a run that is to show a captioned window
    // of its own claims the display first. Inside a host's window the saver runs once per
    // monitor of a screen locker, and the preview's window marks no instance: neither claims.
    const bool captionedWindow = mode == Mode::Settings || (mode == Mode::FullScreen && !saverHost);
    if (captionedWindow && !claim.claimInstance()) {
        return;
    }

    // Both captions are always looked up, whatever the mode.
    const bool saverRunning = windows.topLevelWindowExists(kSaverCaption);
    const bool settingsRunning = windows.topLevelWindowExists(kSettingsCaption);
    if (saverRunning || settingsRunning) {
        return;
    }

    const SettingsLocation settings =
        settingsLocation(program.programDirectory(), perUserSettingsFolder(program));
    const RunSettings run{readAppearRate(settings.readPath), programLanguage(program),
                          readMonitorChoice(settings.readPath)};

    switch (mode) {
        case Mode::Preview:
            modes.startPreview(run, hostWindowHandle(commandLine));
            break;
        case Mode::FullScreen:
            modes.startFullScreen(run, saverHost);
            break;
        case Mode::Settings:
            modes.startSettings(run, settings.save);
            break;
        case Mode::None:
            break;
    }
}

}  // namespace mirenza
