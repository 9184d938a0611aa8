/*
 * Tests RandomSource, which takes a clock function and a seed, and randomUpTo built on it. A fixed
 * clock makes every run repeat, so the checks cover the range of randomUnit, repeatability for
 * equal seed and clock, how reseeding uses the clock and the current state, and the shape of
 * randomUpTo's distribution.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace mirenza {
namespace {

// A clock that never moves, so only the seed separates sources.
std::uint64_t fixedClock() {
    return 42;
}

TEST(RandomSource, UnitValuesStayInsideTheHalfOpenInterval) {
    RandomSource source(fixedClock, 7);
    double lowest = 1.0;
    double highest = 0.0;
    // With 200000 draws, both ends of [0, 1) should be approached within 0.001.
    for (int i = 0; i < 200000; ++i) {
        const double u = source.randomUnit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomSource, SameSeedAndClockRepeatTheSequence) {
    RandomSource a(fixedClock, 1);
    RandomSource b(fixedClock, 1);
    RandomSource c(fixedClock, 2);
    std::vector<double> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        // Every source reseeds before each draw, so equal sequences require equal seed and clock,
        // and the third source shows the seed matters.
        a.reseedFromClock();
        b.reseedFromClock();
        c.reseedFromClock();
        fromA.push_back(a.randomUnit());
        fromB.push_back(b.randomUnit());
        fromC.push_back(c.randomUnit());
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST(RandomSource, ReseedingFromAStoppedClockStillMovesOn) {
    RandomSource source(fixedClock, 3);
    source.reseedFromClock();
    const double first = source.randomUnit();
    // The clock still reads 42, so a different value shows that reseeding also depends on the
    // source's earlier state.
    source.reseedFromClock();
    EXPECT_NE(source.randomUnit(), first);
}

TEST(RandomSource, ReseedTakesTheClockIntoAccount) {
    std::uint64_t now = 100;
    // The lambda captures now by reference, so it returns 100 against the other source's 101, and
    // the seed 5 is shared.
    RandomSource a([&now] { return now; }, 5);
    RandomSource b([] { return std::uint64_t{101}; }, 5);
    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_NE(a.randomUnit(), b.randomUnit());
}

// random(N) yields 0..N with the end values half as likely as the others.
TEST(RandomUpTo, EndValuesComeHalfAsOften) {
    RandomSource source(fixedClock, 11);
    constexpr int kDraws = 400000;
    std::array<int, 5> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const std::int32_t value = randomUpTo(source, 4);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        ++counts[static_cast<std::size_t>(value)];
    }
    // 400000 draws split as four inner widths: 100000 for each of 1, 2 and 3 and 50000 for each
    // end, all within 3000.
    const double inner = kDraws / 4.0;
    for (const std::size_t middle : {1u, 2u, 3u}) {
        EXPECT_NEAR(counts[middle], inner, inner * 0.03) << middle;
    }
    EXPECT_NEAR(counts[0], inner / 2, inner * 0.03);
    EXPECT_NEAR(counts[4], inner / 2, inner * 0.03);
}

}  // namespace
}  // namespace mirenza
