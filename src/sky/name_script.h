#pragma once

#include <string_view>

namespace mirenza {

// The script a language's names are written in, as far as it decides the face that sets them:
// each platform keeps a list of faces per script.
enum class NameScript {
    Japanese,
    Chinese,
    Korean,
    Arabic,  // Arabic and Persian
    Hebrew,
    Devanagari,
    Latin,  // Latin, Greek and Cyrillic, and every language not named above
};

NameScript nameScriptOf(std::string_view language);

// Whether a language's names read from right to left, so that a label in it sets its parts from
// the right: a name, then its designation to the left of it.
bool readsRightToLeft(std::string_view language);

}  // namespace mirenza
