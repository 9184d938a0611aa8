#include "startup/start_up.h"

#include "display/saver_display.h"
#include "settings/settings_dialog_logic.h"
#include "settings/settings_file.h"
#include "startup/command_line.h"
#include "startup/saver_host.h"

namespace mirenza {

void startUp(const WindowFinder& windows, const ProgramInfo& program, ModeEntries& modes) {
    // Both captions are always looked up, whatever the mode.
    const bool saverRunning = windows.topLevelWindowExists(kSaverCaption);
    const bool settingsRunning = windows.topLevelWindowExists(kSettingsCaption);
    if (saverRunning || settingsRunning) {
        return;
    }

    const SettingsLocation settings = settingsLocation(
        program.programDirectory(), userConfigHome(program.environmentVariable("XDG_CONFIG_HOME"),
                                                   program.environmentVariable("HOME")));
    const std::int32_t appearRate = readAppearRate(settings.readPath);

    const std::string commandLine = program.commandLineText();
    switch (modeFor(modeText(commandLine))) {
        case Mode::Preview:
            modes.startPreview(hostWindowHandle(commandLine));
            break;
        case Mode::FullScreen:
            modes.startFullScreen(
                appearRate,
                saverHostWindow(commandLine, program.environmentVariable("XSCREENSAVER_WINDOW")));
            break;
        case Mode::Settings:
            modes.startSettings(appearRate, settings.save);
            break;
        case Mode::None:
            break;
    }
}

}  // namespace mirenza
