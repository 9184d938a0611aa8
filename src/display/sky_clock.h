#pragma once

#include <cstdint>

namespace mirenza {

// When a sky started, on the system clock, and the seed of its random numbers. Savers that
// share it, one per monitor, draw the same sky and the same saucer in every tick.
struct SkyStart {
    std::uint64_t startNanoseconds = 0;
    std::uint64_t seed = 0;
};

// The tick a sky that ticks every 100 ms from its start has reached at `nowNanoseconds`: the
// nearest, as timers fire at the ticks' times or a little late; 0 before the start.
std::int64_t tickAt(const SkyStart& start, std::uint64_t nowNanoseconds);

// Milliseconds from `nowNanoseconds` to the time of the next tick after it, 1 to 100.
int millisecondsToNextTick(const SkyStart& start, std::uint64_t nowNanoseconds);

}  // namespace mirenza
