#include "settings/settings_file.h"

namespace mirenza {

std::int32_t readAppearRate(const std::string& path) {
    return getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, path);
}

std::string readLanguageSetting(const std::string& path) {
    return getPrivateProfileString(kSettingsSection, kLanguageKey, "", path);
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
