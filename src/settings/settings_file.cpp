/*
 * Reads the settings file's three values in one pass and stores the appear rate, first making the
 * folder of a per-user target.
 */
#include "settings/settings_file.h"

#include "platform/ascii_case.h"

namespace mirenza {

namespace {

MonitorChoice monitorChoiceOf(std::string_view value) {
    if (equalsIgnoringAsciiCase(value, "each")) {
        return MonitorChoice::Each;
    }
    if (equalsIgnoringAsciiCase(value, "primary")) {
        return MonitorChoice::Primary;
    }
    // Any other text, the empty one included, means span.
    return MonitorChoice::Span;
}

}  // namespace

StoredSettings readStoredSettings(const std::string& path) {
    const ProfileSnapshot file(path);
    return {file.intValue(kSettingsSection, kAppearRateKey, kDefaultAppearRate),
            file.stringValue(kSettingsSection, kLanguageKey, ""),
            monitorChoiceOf(file.stringValue(kSettingsSection, kMonitorsKey, ""))};
}

ProfileWriteResult saveAppearRate(std::string_view rateText, const SaveTarget& target) {
    if (target.createsFolder) {
        // A folder that cannot be made ends the save with that failure, and the write is not
        // tried.
        if (ProfileWriteResult made = createFolderOf(target.path); !made.ok) {
            return made;
        }
    }
    return writePrivateProfileString(kSettingsSection, kAppearRateKey, rateText, target.path);
}

}  // namespace mirenza
