#pragma once

#include <cstdint>
#include <functional>

namespace mirenza {

// What the program asks of a random source; tests hand in scripted values.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    virtual void reseedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double randomUnit() = 0;
};

// Uniform random numbers in [0, 1) with a reseed from a clock. The clock is injected so that
// tests can hand in a fixed one and get a repeatable sequence; the real program uses the system
// clock. A reseed mixes the clock into the current state, so reseeding twice within the clock's
// resolution still moves the sequence on.
class RandomSource final : public RandomGenerator {
public:
    using Clock = std::function<std::uint64_t()>;

    // The system clock in nanoseconds since the epoch.
    static std::uint64_t systemClockNanoseconds();

    explicit RandomSource(Clock clock = systemClockNanoseconds, std::uint64_t seed = 0);

    void reseedFromClock() override;
    double randomUnit() override;

private:
    std::uint64_t next();

    Clock clock_;
    std::uint64_t state_;
};

// random(N): roundToLong(randomUnit() * N), so 0 to N inclusive with the two end values half as
// likely as the others.
std::int32_t randomUpTo(RandomGenerator& source, std::int32_t n);

}  // namespace mirenza
