#pragma once

#include <string_view>

namespace mirenza {

// The full-screen window's caption, by which a second start finds a running saver.
inline constexpr std::string_view kSaverCaption = "MirenzaForm1";

}  // namespace mirenza
