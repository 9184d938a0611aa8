#pragma once

#include <string>
#include <string_view>

namespace mirenza {

// Converts UTF-8 text to code page 932 (Shift_JIS as Japanese systems use it), the encoding
// the settings file holds its names in. Text that is not valid UTF-8 or that has a character
// with no code page 932 form raises RunTimeError.
std::string toAnsiCodePage(std::string_view utf8);

}  // namespace mirenza
