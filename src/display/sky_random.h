#pragma once

#include <cstdint>

#include "platform/random_source.h"

namespace mirenza {

// The random numbers of one sky. The reseed before tick k reads k x 100 ms, the time of that
// tick on the sky's own clock, so the numbers depend on the seed and the ticks alone: savers on
// several monitors that share the seed draw the same numbers in the same tick, and a renderer
// given the seed draws them again. They can start over at any tick as another stream of the
// same seed, so that a saver can take them up there without drawing all those before.
class SkyRandom final : public RandomGenerator {
public:
    explicit SkyRandom(std::uint64_t seed);
    // The reseeds read the tick this object counts.
    SkyRandom(const SkyRandom&) = delete;
    SkyRandom& operator=(const SkyRandom&) = delete;

    // From now on the numbers of stream `stream` of the seed, the next reseed for the tick after
    // `tick`. Stream 0 from tick 0 is where the numbers begin.
    void startOver(std::uint64_t stream, std::int64_t tick);

    void reseedFromClock() override { source_.reseedFromClock(); }
    double randomUnit() override { return source_.randomUnit(); }

private:
    RandomSource::Clock tickClock();

    std::uint64_t seed_;
    std::int64_t tick_ = 0;
    RandomSource source_;
};

}  // namespace mirenza
