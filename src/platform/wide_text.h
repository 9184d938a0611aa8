#pragma once

#include <string>
#include <string_view>

namespace mirenza {

// The program's text is UTF-8; Windows' own functions take UTF-16. Bytes that are not UTF-8
// become U+FFFD.
std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view utf16);

}  // namespace mirenza
