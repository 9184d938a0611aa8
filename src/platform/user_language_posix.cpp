#include "platform/user_language.h"

namespace mirenza {

std::string userLanguage(const ProgramInfo& program) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = program.environmentVariable(variable);
        if (!locale.empty()) {
            return languageOfLocale(locale);
        }
    }
    return "";
}

}  // namespace mirenza
