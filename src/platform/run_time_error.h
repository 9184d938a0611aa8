#pragma once

#include <stdexcept>
#include <string>

#include "platform/ui_language.h"

namespace mirenza {

// What went wrong when a run-time error ends the program, each worded by the program in both
// of its languages.
enum class RunTimeFault {
    Overflow,
    FloatingPointFault,
    OutOfMemory,
    TextNotInCodePage932,
    TextTooLongForTheSystem,
    SurfaceSizeInvalid,
    PixelOutsideSurface,
    RasterOperationUnknown,
    StretchModeUnknown,
    ReductionOutOfRange,
    ResamplingOutOfRange,
    SkyColumnsOutOfRange,
    CatalogueNotACatalogue,
    CatalogueMalformed,
    CatalogueValueNotExact,
    SaucerSheetMalformed,
    PictureUnknown,
    PictureMissing,
    PictureNotDecodable,
    ControlUnknown,
    BootClockUnreadable,
    PrimaryMonitorNotFound,
    WindowClassNotRegistered,
    WindowNotCreated,
    FontNotCreated,
    TimerNotStarted,
    SkyNamesWithoutDeviceContext,
    SkyNamesWithoutFont,
    Unexpected,
};

// A run-time error as it is reported: the fault, and a detail that reads alike in every
// language (a picture's name, a system's error code), or none.
struct RunTimeFailure {
    RunTimeFault fault = RunTimeFault::Unexpected;
    std::string detail;

    bool operator==(const RunTimeFailure&) const = default;
};

// The one error type of the program. Arithmetic faults and failing runtime calls raise it;
// a single handler at the top reports it and ends the process with a non-zero status. Its
// what() is the English report, for logs.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(RunTimeFault fault, std::string detail = {});

    const RunTimeFailure& failure() const { return failure_; }

private:
    RunTimeFailure failure_;
};

// The exception being handled, as a failure to report: a run-time error as it is, running out
// of memory as that fault, anything else as an unexpected error. Call it only inside a catch
// block.
RunTimeFailure currentFailure();

// What the report says when a run-time error ends the program, wholly in the language.
std::string runTimeErrorMessage(UiLanguage language, const RunTimeFailure& failure);

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseFloatingPointFault();

}  // namespace mirenza
