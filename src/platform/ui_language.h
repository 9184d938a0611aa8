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

}  // namespace mirenza
