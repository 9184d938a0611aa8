#include <windows.h>

#include <string>

#include "platform/wide_text.h"
#include "settings/settings_location.h"

namespace mirenza {

// %APPDATA% is where Windows keeps a user's settings that roam with the profile.
std::string perUserSettingsFolder(const ProgramInfo& program) {
    const std::string appData = program.environmentVariable("APPDATA");
    return appData.empty() ? appData : pathInFolder(appData, "Mirenza");
}

std::string pathInFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') {
        path += '\\';
    }
    return path.append(name);
}

// Windows has no question that tells whether a folder takes new files: access rights, a
// read-only medium and the protection of Program Files all decide. So a file is made there and
// deleted again.
bool isWritableFolder(const std::string& folder) {
    const std::wstring probe = toWide(
        pathInFolder(folder, "Mirenza.ini." + std::to_string(::GetCurrentProcessId()) + ".probe"));
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

}  // namespace mirenza
