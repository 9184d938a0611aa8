#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime_services.h"
#include "settings/settings_location.h"

namespace mirenza {

// The three ways the program can go on once start-up has chosen a mode. Each opens its
// window and returns; the process lives on while one of the program's windows is open.
class ModeEntries {
public:
    virtual ~ModeEntries() = default;
    // Into a window of its own over the primary screen, or into the host window at its size.
    virtual void startFullScreen(std::int32_t appearRate,
                                 std::optional<std::uint32_t> hostWindow) = 0;
    virtual void startSettings(std::int32_t appearRate, const SaveTarget& settingsFile) = 0;
    virtual void startPreview(std::int32_t hostWindowHandle) = 0;
};

// Refuses to run beside a running instance, reads the appearance rate, reads the mode and the
// window handle from the command line and hands over to one mode.
void startUp(const WindowFinder& windows, InstanceClaim& claim, const ProgramInfo& program,
             ModeEntries& modes);

}  // namespace mirenza
