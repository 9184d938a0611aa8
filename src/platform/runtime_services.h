#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirenza {

// Small views of the world that start-up and the windows reach through; the real ones sit on
// Qt and X11, tests hand in fakes.

class WindowFinder {
public:
    virtual ~WindowFinder() = default;
    // True when a top-level window with exactly this caption exists.
    virtual bool topLevelWindowExists(std::string_view caption) const = 0;
};

class InstanceClaim {
public:
    virtual ~InstanceClaim() = default;
    // Claims for the rest of the process the right to show the saver's or the settings
    // dialog's window on this display; false when another process holds it. Taking it is one
    // step, so that of two starts at once only one gets it, and it ends with the process that
    // holds it, however that process ends.
    virtual bool claimInstance() = 0;
};

class ProgramInfo {
public:
    virtual ~ProgramInfo() = default;
    // The command-line text after the program's name.
    virtual std::string commandLineText() const = 0;
    // The directory of the executable itself, not the current directory.
    virtual std::string programDirectory() const = 0;
    // The value of an environment variable; empty when it is unset.
    virtual std::string environmentVariable(std::string_view name) const = 0;
};

// A screen's size in device pixels and its logical dots per inch.
struct ScreenMetrics {
    std::int32_t widthPx = 0;
    std::int32_t heightPx = 0;
    float dpiX = 0;
    float dpiY = 0;
};

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // The primary screen.
    virtual ScreenMetrics screenMetrics() const = 0;
};

class CursorControl {
public:
    virtual ~CursorControl() = default;
    // Counted: every hide needs its own show before the cursor is visible again.
    virtual void showCursor(bool show) = 0;
};

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the process with this status; no handler of the program runs after it.
    virtual void endProcess(int status) = 0;
};

}  // namespace mirenza
