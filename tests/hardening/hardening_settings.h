#pragma once

#include <array>
#include <string_view>

namespace mirenza::hardening {

// The appearance-rate key in code page 932, the bytes a settings file written on a Japanese
// system holds; the program's own spelling of the key is UTF-8.
inline constexpr std::string_view kKeyShiftJis = "Pomuru\x8F\x6F\x8C\xBB\x97\xA6";

// What the save loop writes, in turn. Their lengths differ, so that a file cut short or
// mixed from two saves cannot pass for a whole one.
inline constexpr std::array<std::string_view, 4> kSavedRates = {"1", "25", "80", "100"};

}  // namespace mirenza::hardening
