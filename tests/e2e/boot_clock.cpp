// Prints now on the clock since boot (CLOCK_BOOTTIME), in nanoseconds: the clock the savers of
// one sky count their ticks on, for the end-to-end tests.
#include <time.h>

#include <cstdio>

int main() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    std::printf("%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
}
