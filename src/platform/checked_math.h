#pragma once

#include <cstdint>
#include <optional>

namespace mirenza {

// 32-bit signed arithmetic on program values: a result outside the 32-bit range is the
// overflow run-time error, never a silent wrap.
std::int32_t checkedAdd(std::int32_t a, std::int32_t b);
std::int32_t checkedSub(std::int32_t a, std::int32_t b);
std::int32_t checkedMul(std::int32_t a, std::int32_t b);
std::int32_t checkedNeg(std::int32_t a);

// Rounds to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// NaN, an infinity or a result outside the 32-bit range is the overflow error.
std::int32_t roundToLong(double value);

// The same rounding, with an empty result where roundToLong would raise the overflow error.
std::optional<std::int32_t> tryRoundToLong(double value);

// Floating-point division that treats a zero divisor, an invalid operation and an infinite
// result as the floating-point run-time error.
double checkedDivide(double dividend, double divisor);

}  // namespace mirenza
