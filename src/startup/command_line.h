#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirenza {

enum class Mode { Preview, FullScreen, Settings, None };

// The command-line text after the program's name: the arguments joined by single spaces.
std::string commandLineText(int argc, const char* const* argv);

// The first two characters of the text once its leading spaces are removed.
std::string modeText(std::string_view commandLine);

// The number that the untrimmed text holds from its fourth character on: leading blanks
// skipped, then an optional sign and either decimal digits with an optional fraction (rounded
// half to even) or "0x" and hexadecimal digits, as X11 tools print window ids. Text without a
// number, and a number that does not fit in 32 bits, give 0, which names no window.
std::int32_t hostWindowHandle(std::string_view commandLine);

// Compared case-sensitively: "/P" and "/p" preview, "/S" and "/s" full screen, "/C", "/c" and
// the empty text settings; anything else selects no mode.
Mode modeFor(std::string_view modeText);

// One line that says how the program is called, printed on standard error for a command line
// that selects no mode.
std::string_view usageLine();

// What "--help" and "--version", each as the whole command line, print on standard output
// before the program ends with status 0, as a Linux program answers them; nothing for any other
// command line, which goes on to choose a mode.
std::optional<std::string> informationText(std::string_view commandLine, std::string_view version);

}  // namespace mirenza
