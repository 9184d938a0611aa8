/*
 * Turns a time on the machine's clock into the sky's 100 ms tick and the wait until the next one,
 * both counted from the sky's start.
 */
#include "display/sky_clock.h"

#include "platform/tick_interval.h"

namespace mirenza {

std::int64_t tickAt(const SkyStart& start, std::uint64_t nowNanoseconds) {
    if (nowNanoseconds <= start.startNanoseconds) {
        return 0;
    }
    const std::uint64_t since = nowNanoseconds - start.startNanoseconds;
    // Adding half a tick rounds to nearest: 150 ms gives tick 2, 149 ms tick 1.
    return static_cast<std::int64_t>((since + kTickNanoseconds / 2) / kTickNanoseconds);
}

int millisecondsToNextTick(const SkyStart& start, std::uint64_t nowNanoseconds) {
    const std::uint64_t since =
        nowNanoseconds > start.startNanoseconds ? nowNanoseconds - start.startNanoseconds : 0;
    // Exactly on a tick, a whole tick is left, so 100 ms and never 0.
    const std::uint64_t left = kTickNanoseconds - since % kTickNanoseconds;
    // Rounds up, so 0.3 ms left waits 1 ms.
    return static_cast<int>((left + 999'999) / 1'000'000);
}

TicksDue ticksDue(const SkyStart& start, std::uint64_t nowNanoseconds) {
    return {tickAt(start, nowNanoseconds), millisecondsToNextTick(start, nowNanoseconds)};
}

}  // namespace mirenza
