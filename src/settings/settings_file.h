#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "settings/appear_rate.h"
#include "settings/monitor_choice.h"
#include "settings/settings_location.h"

namespace mirenza {

// The settings file's names, as files written on Japanese systems hold them.
inline constexpr std::string_view kSettingsFileName = "Mirenza.ini";
inline constexpr std::string_view kSettingsSection = "Velloran Saver";
inline constexpr std::string_view kAppearRateKey = "Pomuru出現率";
// A language code ("ja", "en", "de") that overrides the system's language.
inline constexpr std::string_view kLanguageKey = "Language";
// How the saver uses several monitors: "span", "each" or "primary".
inline constexpr std::string_view kMonitorsKey = "Monitors";

// What the settings file holds, read in one go.
struct StoredSettings {
    // kDefaultAppearRate when the file, its section or its key is missing or the file cannot be
    // read.
    std::int32_t appearRate = kDefaultAppearRate;
    // A language code; empty when missing.
    std::string language;
    // Its value compared without regard to case; span when missing or none of the three.
    MonitorChoice monitors = MonitorChoice::Span;
};

StoredSettings readStoredSettings(const std::string& path);

// Stores the rate's text as the file's value, making the folder of a per-user file first.
ProfileWriteResult saveAppearRate(std::string_view rateText, const SaveTarget& target);

}  // namespace mirenza
