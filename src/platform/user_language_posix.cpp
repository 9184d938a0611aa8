/*
 * Looks the locale variables up in the program's environment through ProgramInfo.
 */
#include "platform/user_language.h"

namespace mirenza {

std::string userLanguage(const ProgramInfo& program) {
    return languageOfEnvironment(
        [&program](std::string_view name) { return program.environmentVariable(name); });
}

}  // namespace mirenza
