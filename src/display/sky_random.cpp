#include "display/sky_random.h"

#include "platform/tick_interval.h"

namespace mirenza {

SkyRandom::SkyRandom(std::uint64_t seed) : seed_(seed), source_(tickClock(), seed) {}

void SkyRandom::startOver(std::uint64_t stream, std::int64_t tick) {
    tick_ = tick;
    // Streams a golden-ratio step apart; the first reseed mixes the state well.
    source_ = RandomSource(tickClock(), seed_ + stream * 0x9E3779B97F4A7C15ULL);
}

RandomSource::Clock SkyRandom::tickClock() {
    return [this] { return static_cast<std::uint64_t>(++tick_) * kTickNanoseconds; };
}

}  // namespace mirenza
