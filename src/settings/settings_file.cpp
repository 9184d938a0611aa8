#include "settings/settings_file.h"

#include "platform/ascii_case.h"

namespace mirenza {

std::int32_t readAppearRate(const std::string& path) {
    return getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, path);
}

std::string readLanguageSetting(const std::string& path) {
    return getPrivateProfileString(kSettingsSection, kLanguageKey, "", path);
}

MonitorChoice readMonitorChoice(const std::string& path) {
    const std::string value = getPrivateProfileString(kSettingsSection, kMonitorsKey, "", path);
    if (equalsIgnoringAsciiCase(value, "each")) {
        return MonitorChoice::Each;
    }
    if (equalsIgnoringAsciiCase(value, "primary")) {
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
