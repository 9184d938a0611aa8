#include "settings/settings_location.h"

#include <filesystem>

#include "settings/settings_file.h"

namespace mirenza {

std::string userConfigHome(std::string_view xdgConfigHome, std::string_view home) {
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (xdgConfigHome.starts_with('/')) {
        return std::string(xdgConfigHome);
    }
    if (!home.empty()) {
        return std::string(home) + "/.config";
    }
    return {};
}

SettingsLocation settingsLocation(const std::string& programDirectory,
                                  const std::string& perUserFolder) {
    const std::string besideProgram = pathInFolder(programDirectory, kSettingsFileName);
    if (perUserFolder.empty() || isWritableFolder(programDirectory)) {
        return {besideProgram, SaveTarget(besideProgram)};
    }
    const std::string perUser = pathInFolder(perUserFolder, kSettingsFileName);
    // Paths are UTF-8; a std::string alone would be read in the ANSI code page on Windows.
    const std::u8string perUserUtf8(perUser.begin(), perUser.end());
    std::error_code error;
    const bool perUserExists = std::filesystem::exists(perUserUtf8, error);
    return {perUserExists ? perUser : besideProgram, SaveTarget(perUser, true)};
}

}  // namespace mirenza
