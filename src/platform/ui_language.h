#pragma once

#include <string_view>

namespace mirenza {

// The languages the program's own windows and messages speak: Japanese, the program's first,
// and English for every other.
enum class UiLanguage {
    Japanese,
    English,
};

// The windows' language for the language the program speaks ("ja", "de", or "" for none).
constexpr UiLanguage uiLanguageFor(std::string_view language) {
    return language == "ja" ? UiLanguage::Japanese : UiLanguage::English;
}

// One text of the program's own, in each of its languages.
struct Wording {
    std::string_view japanese;
    std::string_view english;

    constexpr std::string_view in(UiLanguage language) const {
        return language == UiLanguage::Japanese ? japanese : english;
    }
};

}  // namespace mirenza
