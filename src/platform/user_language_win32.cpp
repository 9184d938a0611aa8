/*
 * Asks Windows for the user's interface language as an ISO 639 name, lowered like a locale name; a
 * failed lookup gives an empty string.
 */
#include <windows.h>

#include "platform/user_language.h"

namespace mirenza {

std::string userLanguage(const ProgramInfo&) {
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    char language[16] = {};
    if (GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, language, sizeof language) == 0) {
        return "";
    }
    return languageOfLocale(language);
}

}  // namespace mirenza
