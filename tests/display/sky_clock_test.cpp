// The clock that savers on several monitors keep to: the tick a moment belongs to, and how long
// until the next.
#include "display/sky_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace mirenza {
namespace {

constexpr std::uint64_t kStart = 1'765'000'000'000'000'000ULL;
constexpr std::uint64_t kMs = 1'000'000;

TEST(SkyClock, TheTickIsTheNearestToTheMoment) {
    const SkyStart start{kStart, 9};
    const struct {
        std::uint64_t now;
        std::int64_t tick;
    } kCases[] = {
        {kStart - 5 * kMs, 0},
        {kStart, 0},
        {kStart + 49 * kMs, 0},
        {kStart + 50 * kMs, 1},
        {kStart + 100 * kMs, 1},
        {kStart + 100 * kMs + 300'000, 1},  // a timer a little late
        {kStart + 199 * kMs, 2},            // or a little early
        {kStart + 86'400'000 * kMs, 864'000},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(tickAt(start, c.now), c.tick) << (static_cast<std::int64_t>(c.now - kStart));
    }
}

TEST(SkyClock, TheNextTickComesAtTheNextTenthOfASecondOfTheSky) {
    const SkyStart start{kStart, 9};
    const struct {
        std::uint64_t now;
        int milliseconds;
    } kCases[] = {
        {kStart - 5 * kMs, 100},     {kStart, 100},
        {kStart + 300'000, 100},  // 99.7 ms, never early
        {kStart + 30 * kMs, 70},     {kStart + 99 * kMs + 500'000, 1},
        {kStart + 12'345 * kMs, 55},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(millisecondsToNextTick(start, c.now), c.milliseconds)
            << (static_cast<std::int64_t>(c.now - kStart));
    }
}

}  // namespace
}  // namespace mirenza
