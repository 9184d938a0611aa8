#pragma once

#include <cstdint>
#include <string>

#include "platform/ui_language.h"

namespace mirenza {

// What a save of the settings file was doing, or what it refused, when it failed.
enum class SaveStep {
    TextHasLineBreak,
    TextHasNoShiftJisForm,
    KeyReadsAsSectionOrComment,
    FileIsReadOnly,
    FileEncodingUnknown,
    OpenFile,
    InspectFile,
    FileIsAFolder,
    FileIsNotRegular,
    ReadFile,
    FileTooLarge,
    CreateTemporary,
    WriteTemporary,
    SetPermissions,
    FlushTemporary,
    CloseTemporary,
    ReplaceFile,
    CreateFolder,
};

struct SaveFailure {
    SaveStep step = SaveStep::OpenFile;
    // The system's error code (errno, or GetLastError on Windows); 0 where the system gave none.
    std::uint32_t systemError = 0;
    // The folder that could not be made, for CreateFolder.
    std::string folder;
};

// Why a save failed, wholly in the language: the step, then the system's error in the same
// language. The system's own words are used only where they are sure to be in that language;
// otherwise the error is named by its number.
std::string saveFailureReason(UiLanguage language, const SaveFailure& failure);

// The errors a save meets on every system, each worded by the program in both languages.
enum class SystemErrorKind {
    AccessDenied,
    ReadOnlyFileSystem,
    DiskFull,
    QuotaExceeded,
    NotFound,
    NotAFolder,
    IsAFolder,
    InUse,
    NameTooLong,
    InputOutput,
    Other,
};

// Implemented per system: which kind the system's error code is.
SystemErrorKind systemErrorKindOf(std::uint32_t code);

// Implemented per system: the system's own words for an error of no known kind in the language,
// or "" where the system has none in that language.
std::string systemErrorWords(UiLanguage language, std::uint32_t code);

}  // namespace mirenza
