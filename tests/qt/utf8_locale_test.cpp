#include "qt/utf8_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

namespace mirenza {
namespace {

// A name no system generates, in the language of the first one the program speaks.
constexpr const char* kUngenerated = "ja_ZZ.UTF-8";

using Variables = std::map<std::string, std::string>;

struct LocaleCase {
    const char* name;
    Variables before;
    Variables after;  // the variables settling changes, with their new values
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf8LocaleTest : public testing::TestWithParam<LocaleCase> {};

// Afterwards the whole locale is set from the environment without a failure and speaks UTF-8;
// a variable naming a locale that exists keeps it.
TEST_P(Utf8LocaleTest, EveryVariableNamesALocaleThatExistsAndTheLocaleIsUtf8) {
    const char* const variables[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_TIME", "LANG"};
    for (const char* variable : variables) {
        unsetenv(variable);
    }
    for (const auto& [variable, value] : GetParam().before) {
        setenv(variable.c_str(), value.c_str(), 1);
    }
    settleUtf8Locale();

    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    Variables expected = GetParam().before;
    for (const auto& [variable, value] : GetParam().after) {
        expected[variable] = value;
    }
    Variables now;
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable)) {
            now[variable] = value;
        }
    }
    EXPECT_EQ(now, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Utf8LocaleTest,
    testing::Values(
        LocaleCase{"UngeneratedLcAll", {{"LC_ALL", kUngenerated}}, {{"LC_ALL", "C.UTF-8"}}},
        LocaleCase{"UngeneratedMessagesBesideALang",
                   {{"LC_MESSAGES", kUngenerated}, {"LANG", "C.UTF-8"}},
                   {{"LC_MESSAGES", "C.UTF-8"}}},
        LocaleCase{"UngeneratedLangAndTime",
                   {{"LANG", kUngenerated}, {"LC_TIME", "de_ZZ.UTF-8"}},
                   {{"LANG", "C.UTF-8"}, {"LC_TIME", "C.UTF-8"}}},
        LocaleCase{"NothingSet", {}, {{"LC_CTYPE", "C.UTF-8"}}},
        LocaleCase{"PlainCInLcAll", {{"LC_ALL", "C"}}, {{"LC_ALL", "C.UTF-8"}}},
        LocaleCase{"AlreadyUtf8", {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "POSIX"}}, {}}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirenza
