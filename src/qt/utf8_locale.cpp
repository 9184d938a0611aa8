/*
 * Repairs the locale environment before Qt reads it. Each locale variable that names a locale
 * which cannot be loaded is set to C.UTF-8. If the locale that results still does not use UTF-8,
 * LC_ALL (when set) or else LC_CTYPE is set to C.UTF-8 and the locale is set again.
 */
#include "qt/utf8_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace mirenza {

namespace {

constexpr const char* kLocaleVariables[] = {
    "LC_ALL",       "LC_CTYPE",       "LC_NUMERIC",        "LC_TIME", "LC_COLLATE",
    "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",          "LC_NAME", "LC_ADDRESS",
    "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG",
};

constexpr const char* kFallback = "C.UTF-8";  // built into glibc

// Loads the named locale only to test that it exists, then frees it.
bool localeExists(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (locale == nullptr) {
        return false;
    }
    freelocale(locale);
    return true;
}

bool localeIsUtf8() {
    // setlocale(LC_ALL, "") also installs the environment's locale for the process, so nl_langinfo
    // then reports its codeset.
    return std::setlocale(LC_ALL, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

void settleUtf8Locale() {
    // One missing locale makes the whole of setlocale(LC_ALL, "") fail, leaving "C".
    for (const char* variable : kLocaleVariables) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0' && !localeExists(value)) {
            setenv(variable, kFallback, 1);
        }
    }
    if (localeIsUtf8()) {
        return;
    }
    const char* all = std::getenv("LC_ALL");
    // A set LC_ALL overrides every category, so only it can change the codeset; otherwise LC_CTYPE
    // decides it.
    setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", kFallback, 1);
    std::setlocale(LC_ALL, "");
}

}  // namespace mirenza
