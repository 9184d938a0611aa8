/*
 * Maps a language code to the script group that picks a face. The codes are matched exactly, so
 * only these bare codes count and any other string, empty included, gives Latin. Right-to-left
 * reading follows from the script alone.
 */
#include "sky/name_script.h"

namespace mirenza {

NameScript nameScriptOf(std::string_view language) {
    if (language == "ja") {
        return NameScript::Japanese;
    }
    if (language == "zh") {
        return NameScript::Chinese;
    }
    if (language == "ko") {
        return NameScript::Korean;
    }
    if (language == "ar" || language == "fa") {
        return NameScript::Arabic;
    }
    // "iw" is Hebrew's former code, which some systems still give.
    if (language == "he" || language == "iw") {
        return NameScript::Hebrew;
    }
    if (language == "hi") {
        return NameScript::Devanagari;
    }
    return NameScript::Latin;
}

// True for ar, fa, he and iw only.
bool readsRightToLeft(std::string_view language) {
    const NameScript script = nameScriptOf(language);
    return script == NameScript::Arabic || script == NameScript::Hebrew;
}

}  // namespace mirenza
