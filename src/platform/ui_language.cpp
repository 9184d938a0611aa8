/*
 * Builds the run-time error message with a prefix in the window language.
 */
#include "platform/ui_language.h"

namespace mirenza {

std::string runTimeErrorMessage(UiLanguage language, std::string_view detail) {
    const std::string_view prefix =
        language == UiLanguage::Japanese ? "実行時エラー: " : "Run-time error: ";
    // The detail is appended unchanged after the prefix.
    return std::string(prefix).append(detail);
}

}  // namespace mirenza
