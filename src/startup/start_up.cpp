#include "startup/start_up.h"

#include <utility>

#include "display/saver_caption.h"
#include "platform/user_language.h"
#include "settings/settings_caption.h"
#include "settings/settings_file.h"
#include "startup/command_line.h"
#include "startup/saver_host.h"

namespace mirenza {

namespace {

// The settings file, read once: where it is, and what a mode needs of it.
struct ReadSettings {
    SettingsLocation location;
    RunSettings run;
};

ReadSettings readSettings(const ProgramInfo& program) {
    SettingsLocation location =
        settingsLocation(program.programDirectory(), perUserSettingsFolder(program));
    StoredSettings stored = readStoredSettings(location.readPath);
    return {std::move(location),
            {stored.appearRate, chooseLanguage(stored.language, userLanguage(program)),
             stored.monitors}};
}

}  // namespace

std::string programLanguage(const ProgramInfo& program) {
    return readSettings(program).run.language;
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

    const auto [settings, run] = readSettings(program);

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
