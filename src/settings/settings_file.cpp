#include "settings/settings_file.h"

#include <algorithm>
#include <cctype>

namespace mirenza {

std::int32_t readAppearRate(const std::string& path) {
    return getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, path);
}

std::string readLanguageSetting(const std::string& path) {
    return getPrivateProfileString(kSettingsSection, kLanguageKey, "", path);
}

MonitorChoice readMonitorChoice(const std::string& path) {
    std::string value = getPrivateProfileString(kSettingsSection, kMonitorsKey, "", path);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    });
    if (value == "each") {
        return MonitorChoice::Each;
    }
    if (value == "primary") {
        return MonitorChoice::Primary;
    }
    return MonitorChoice::Span;
}

ProfileWriteResult saveAppearRate(std::string_view rateText, const SaveTarget& target) {
    if (target.createsFolder) {
        if (ProfileWriteResult made = createFolderOf(target.path); !made.ok) {
            return made;
        }
    }
    return writePrivateProfileString(kSettingsSection, kAppearRateKey, rateText, target.path);
}

}  // namespace mirenza
