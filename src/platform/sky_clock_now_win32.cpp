#include "platform/sky_clock_now.h"

#include <windows.h>

namespace mirenza {

// The tick count goes on through sleep and hibernation and is never set; its milliseconds are
// finer than the ticks of the sky need.
std::uint64_t skyClockNow() {
    return ::GetTickCount64() * 1'000'000;
}

}  // namespace mirenza
