/*
 * Reduces locale names to lower-case language codes; languageOfEnvironment takes the first set one
 * of LC_ALL, LC_MESSAGES and LANG through the caller's lookup, and chooseLanguage prefers the
 * setting over the system's name.
 */
#include "platform/user_language.h"

#include <algorithm>

namespace mirenza {

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    // With no separator, find_first_of gives npos and substr keeps the whole name.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language.empty() || language == "C" || language == "POSIX") {
        return "";
    }
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    return lower;
}

std::string languageOfEnvironment(const std::function<std::string(std::string_view)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (!locale.empty()) {
            return languageOfLocale(locale);
        }
    }
    return "";
}

std::string chooseLanguage(std::string_view setting, std::string_view system) {
    return languageOfLocale(setting.empty() ? system : setting);
}

}  // namespace mirenza
