/*
 * Checks that languageOfLocale gives the part of a locale name before any '_', '-', '.' or '@', in
 * lower case, and gives an empty language for C, C.UTF-8, POSIX, an empty name and a name that
 * starts with '_'.
 */
#include "platform/user_language.h"

#include <gtest/gtest.h>

namespace mirenza {
namespace {

TEST(UserLanguageTest, TheLanguageIsTheLocaleNamesFirstPartInLowerCase) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"ja_JP.UTF-8", "ja"},
        {"de_DE@euro", "de"},
        {"sr@latin", "sr"},
        {"EN_us", "en"},
        {"zh-Hans", "zh"},
        {"fa", "fa"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"_JP", ""},
    };
    for (const auto& c : cases) {
        // The locale is streamed with a failure so that the failing case is named in the output.
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
    }
}

}  // namespace
}  // namespace mirenza
