#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime_services.h"

namespace mirenza {

// The language part of a POSIX locale name in lower case: "ja_JP.UTF-8" and "ja" give "ja",
// "de_DE@euro" gives "de"; "C", "POSIX" and "" name no language and give "".
std::string languageOfLocale(std::string_view locale);

// The language of the POSIX locale that the environment sets for messages: the first of
// LC_ALL, LC_MESSAGES and LANG that is set, as `variable` gives them ("" when unset).
std::string languageOfEnvironment(const std::function<std::string(std::string_view)>& variable);

// The language the user's system speaks, as a two- or three-letter code in lower case, or ""
// when it names none: on Linux the first of LC_ALL, LC_MESSAGES and LANG that is set, on
// Windows the user's interface language.
std::string userLanguage(const ProgramInfo& program);

// The language the program speaks: the one the settings file names, or else the system's.
std::string chooseLanguage(std::string_view setting, std::string_view system);

}  // namespace mirenza
