#include <unistd.h>

#include "settings/settings_location.h"

namespace mirenza {

std::string perUserSettingsFolder(const ProgramInfo& program) {
    const std::string configHome = userConfigHome(program.environmentVariable("XDG_CONFIG_HOME"),
                                                  program.environmentVariable("HOME"));
    return configHome.empty() ? configHome : configHome + "/mirenza";
}

// The folder's last character is not examined: a program in "/" gives "//Mirenza.ini", which
// names the same file.
std::string pathInFolder(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

// Saving needs to create a file in the folder and to rename it there.
bool isWritableFolder(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace mirenza
