#pragma once

#include <cstdint>
#include <string_view>

namespace mirenza {

// Captions mark a running instance: start-up looks for them before doing anything else.
inline constexpr std::string_view kDisplayCaption = "MirenzaForm1";
inline constexpr std::string_view kSettingsCaption = "Mirenza設定";
inline constexpr std::string_view kPreviewCaption = "Form3";

inline constexpr std::string_view kSettingsFileName = "Mirenza.ini";
inline constexpr std::string_view kSettingsSection = "Velloran Saver";
inline constexpr std::string_view kAppearRateKey = "Pomuru出現率";
inline constexpr std::int32_t kDefaultAppearRate = 100;

}  // namespace mirenza
