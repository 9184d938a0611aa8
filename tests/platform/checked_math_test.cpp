/*
 * Checks the helpers from platform/checked_math.h: roundToLong rounds halves to the even
 * neighbour, and both it and the checked integer operations throw RunTimeError when a result
 * leaves 32 bits, while tryRoundToLong gives an empty result instead of throwing. checkedDivide
 * throws on division by zero, on a NaN operand and on a quotient that overflows.
 */
#include "platform/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(RoundToLong, RoundsHalfToEven) {
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {512.5, 512},
        {1025.0 / 2, 512},
        {768.0 / 3, 256},
        {2147483647.4, kMax},
        {-2147483648.5, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToLong(c.value), c.expected) << c.value;
    }
}

// 2147483647.5 rounds to the even 2147483648, one past kMax, so even a half step over the top
// fails.
TEST(RoundToLong, OutsideThirtyTwoBitsIsTheOverflowError) {
    for (const double value : {2147483647.5, 2147483648.0, -2147483649.0, 1e300,
                               std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_THROW(roundToLong(value), RunTimeError) << value;
        EXPECT_FALSE(tryRoundToLong(value).has_value()) << value;
    }
}

TEST(CheckedArithmetic, ResultsInsideTheRangeAreExact) {
    EXPECT_EQ(checkedAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(checkedSub(kMin + 1, 1), kMin);
    EXPECT_EQ(checkedMul(1024, 2), 2048);
    // 46341 times 46340 is 2147441940, so this product lies just inside kMin.
    EXPECT_EQ(checkedMul(-46341, 46340), -2147441940);
    EXPECT_EQ(checkedNeg(kMax), -kMax);
}

TEST(CheckedArithmetic, OverflowRaisesInsteadOfWrapping) {
    EXPECT_THROW(checkedAdd(kMax, 1), RunTimeError);
    EXPECT_THROW(checkedSub(kMin, 1), RunTimeError);
    EXPECT_THROW(checkedMul(1 << 30, 2), RunTimeError);
    // The negation of kMin would be kMax + 1.
    EXPECT_THROW(checkedNeg(kMin), RunTimeError);
}

TEST(CheckedDivide, FaultsRaiseTheFloatingPointError) {
    EXPECT_DOUBLE_EQ(checkedDivide(15360.0, 15.0), 1024.0);
    EXPECT_THROW(checkedDivide(1.0, 0.0), RunTimeError);
    EXPECT_THROW(checkedDivide(0.0, 0.0), RunTimeError);
    EXPECT_THROW(checkedDivide(std::nan(""), 2.0), RunTimeError);
    // 1e308 / 1e-308 is far beyond the largest double, so the quotient overflows.
    EXPECT_THROW(checkedDivide(1e308, 1e-308), RunTimeError);
}

}  // namespace
}  // namespace mirenza
