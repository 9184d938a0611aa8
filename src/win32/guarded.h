#pragma once

#include <windows.h>

#include "platform/run_time_error.h"
#include "win32/win32_runtime.h"

namespace mirenza {

// Runs a window procedure's work. An exception must not unwind through the system's frames
// that called the procedure: it is handed to the runtime, which ends the message loop and
// reports it.
template <typename Work>
LRESULT guarded(Win32Runtime& runtime, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        runtime.fail(currentFailureMessage());
    }
    return 0;
}

}  // namespace mirenza
