#pragma once

#include <string_view>

namespace mirenza {

// The settings dialog's caption, by which a second start finds the open dialog.
inline constexpr std::string_view kSettingsCaption = "Mirenza設定";

}  // namespace mirenza
