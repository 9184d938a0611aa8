/*
 * Reads the boot-time clock, which counts suspended time, as nanoseconds.
 */
#include "platform/sky_clock_now.h"

#include <time.h>

#include "platform/run_time_error.h"

namespace mirenza {

std::uint64_t skyClockNow() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        throw RunTimeError(RunTimeFault::BootClockUnreadable);
    }
    // In 64 bits this holds about 584 years of uptime.
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000 +
           static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace mirenza
