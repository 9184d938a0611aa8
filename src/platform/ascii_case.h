#pragma once

#include <algorithm>
#include <string_view>

namespace mirenza {

// Names in the settings file compare without regard to the case of ASCII letters; other bytes,
// those of Shift_JIS and UTF-8 characters included, compare exactly.
inline char foldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldAsciiCase(x) == foldAsciiCase(y); });
}

}  // namespace mirenza
