#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirenza {

// The window of another program that the full-screen display is drawn into instead of a window
// of its own, as screen lockers and their settings programs name it: "-window-id ID" among the
// arguments wins over the environment variable XSCREENSAVER_WINDOW (empty when unset). An ID is
// decimal, or hexadecimal after "0x". Nothing when neither names a window; 0, which is never a
// window, when the one that does holds no window ID.
std::optional<std::uint32_t> saverHostWindow(std::string_view commandLine,
                                             std::string_view xscreensaverWindow);

}  // namespace mirenza
