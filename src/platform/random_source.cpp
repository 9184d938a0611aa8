#include "platform/random_source.h"

#include <chrono>
#include <utility>

#include "platform/checked_math.h"

namespace mirenza {

namespace {

// splitmix64: a small, well-mixed generator whose whole state is one word, so a reseed is a
// single assignment.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::systemClockNanoseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

RandomSource::RandomSource(Clock clock, std::uint64_t seed)
    : clock_(std::move(clock)), state_(seed) {}

void RandomSource::reseedFromClock() {
    state_ = mix(state_ ^ clock_());
}

std::uint64_t RandomSource::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return mix(state_);
}

double RandomSource::randomUnit() {
    // The top 53 bits fill a double's mantissa exactly: the result is below 1 by construction.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::int32_t randomUpTo(RandomGenerator& source, std::int32_t n) {
    return roundToLong(source.randomUnit() * n);
}

}  // namespace mirenza
