#include "sky/sky_catalogue.h"

namespace mirenza {

std::string_view catalogueLanguage(std::string_view language) {
    // The catalogue follows older or national codes for a few languages.
    static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
        {"cs", "cz"},  // Czech
        {"et", "ee"},  // Estonian
        {"iw", "he"},  // Hebrew, as older systems name it
    };
    for (const auto& [iso, catalogue] : kAliases) {
        if (language == iso) {
            return catalogue;
        }
    }
    return language;
}

std::string_view NamedPoint::nameIn(std::string_view language) const {
    // Without a language (the C locale) the sky speaks English, as the program's own texts do.
    const std::string_view wanted = language.empty() ? "en" : catalogueLanguage(language);
    std::string_view english;
    std::string_view everyOther;
    for (const auto& [code, text] : names) {
        if (code == wanted) {
            return text;
        }
        if (code == "en") {
            english = text;
        } else if (code == kEveryOtherLanguage) {
            everyOther = text;
        }
    }
    // The Japanese sky is the one the saver was made with: it names only what has a Japanese
    // name.
    if (wanted == "ja") {
        return {};
    }
    return everyOther.empty() ? english : everyOther;
}

}  // namespace mirenza
