// What joining a sky costs a saver, however long the sky has run: the state after the last tick
// of a course, the most ticks a join steps through, a year after the sky's start.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/display_state.h"
#include "display/sky_random.h"

namespace {

using namespace mirenza;

void BM_JoinASkyAYearOld(benchmark::State& state) {
    constexpr std::int64_t kYear = 365LL * 24 * 3600 * 10;
    for (auto _ : state) {
        SkyRandom random(7);
        DisplayState sky(1920, 1080, 80);
        sky.skipTo(kYear + kCourseTicks - 1, random);
        // A value of its own: newer benchmark libraries keep a large value from being optimised
        // away only when they may change it.
        auto saucer = sky.saucer();
        benchmark::DoNotOptimize(saucer);
    }
}
BENCHMARK(BM_JoinASkyAYearOld)->Unit(benchmark::kMillisecond);

}  // namespace
