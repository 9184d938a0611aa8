#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime_services.h"

namespace mirenza {

// Where OK stores the rate. A per-user file's folder may not exist yet: it is made on the
// first save, not before.
struct SaveTarget {
    SaveTarget(std::string path, bool createsFolder = false)
        : path(std::move(path)), createsFolder(createsFolder) {}

    std::string path;
    bool createsFolder;
};

struct SettingsLocation {
    std::string readPath;
    SaveTarget save;
};

// The folder for a user's configuration files: XDG_CONFIG_HOME when it holds an absolute path,
// else ".config" in HOME; empty when neither is known.
std::string userConfigHome(std::string_view xdgConfigHome, std::string_view home);

// The folder for this user's settings file: "mirenza" in the user's configuration folder on
// Linux, "Mirenza" in %APPDATA% on Windows; empty when the system names no such folder.
std::string perUserSettingsFolder(const ProgramInfo& program);

// The path of a file in a folder, with the system's separator.
std::string pathInFolder(std::string_view folder, std::string_view name);

// Whether the program may create and rename files in the folder.
bool isWritableFolder(const std::string& folder);

// The settings file beside the program while the program's folder is writable. An installed
// program's folder is not: then OK stores into the per-user folder, and reading takes the file
// there once it exists, else still the one beside the program (which an administrator may have
// put there).
SettingsLocation settingsLocation(const std::string& programDirectory,
                                  const std::string& perUserFolder);

}  // namespace mirenza
