#pragma once

#include <cstdint>

#include "display/sky_start.h"

namespace mirenza {

// The tick a sky that ticks every 100 ms from its start has reached at `nowNanoseconds`: the
// nearest, as timers fire at the ticks' times or a little late; 0 before the start.
std::int64_t tickAt(const SkyStart& start, std::uint64_t nowNanoseconds);

// What a saver asks its sky's clock at every timer event: the tick to show now, and the
// milliseconds until the next one falls due.
struct TicksDue {
    std::int64_t tick = 0;
    int millisecondsToNext = 0;
};
TicksDue ticksDue(const SkyStart& start, std::uint64_t nowNanoseconds);

// Milliseconds from `nowNanoseconds` to the time of the next tick after it, 1 to 100.
int millisecondsToNextTick(const SkyStart& start, std::uint64_t nowNanoseconds);

}  // namespace mirenza
