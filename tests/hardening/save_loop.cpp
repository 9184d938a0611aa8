// Saves the appearance rate into the settings file named on the command line, over and over,
// until it is killed. One byte goes to standard output as it begins, and one after every save
// that succeeded, so that whoever kills it can aim past the start-up and knows whether a save
// completed in this run.
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#include "hardening/hardening_settings.h"
#include "platform/profile_file.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    using mirenza::hardening::kSavedRates;
    if (::write(STDOUT_FILENO, "r", 1) != 1) {
        return 1;
    }
    for (std::size_t turn = 0;; turn = (turn + 1) % kSavedRates.size()) {
        const mirenza::ProfileWriteResult result = mirenza::writePrivateProfileString(
            mirenza::kSettingsSection, mirenza::kAppearRateKey, kSavedRates[turn], argv[1]);
        if (!result.ok) {
            std::fprintf(
                stderr, "save failed: %s\n",
                mirenza::saveFailureReason(mirenza::UiLanguage::English, result.failure).c_str());
            return 1;
        }
        if (::write(STDOUT_FILENO, "s", 1) != 1) {
            return 1;
        }
    }
}
