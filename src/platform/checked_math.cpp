/*
 * Carries out 32-bit signed arithmetic and rounding that turn an out-of-range result into the
 * overflow run-time error. Division turns a zero divisor, a NaN or a non-finite quotient into the
 * floating-point fault. Each check throws through raiseOverflow or raiseFloatingPointFault, and
 * roundToLong is tryRoundToLong with its empty result thrown.
 */
#include "platform/checked_math.h"

#include <cmath>
#include <limits>

#include "platform/run_time_error.h"

namespace mirenza {

void raiseOverflow() {
    throw RunTimeError(RunTimeFault::Overflow);
}

void raiseFloatingPointFault() {
    throw RunTimeError(RunTimeFault::FloatingPointFault);
}

std::int32_t checkedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        raiseOverflow();
    }
    return result;
}

std::int32_t checkedSub(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        raiseOverflow();
    }
    return result;
}

std::int32_t checkedMul(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        raiseOverflow();
    }
    return result;
}

std::int32_t checkedNeg(std::int32_t a) {
    // Going through checkedSub makes negating INT32_MIN the overflow error instead of a wrap.
    return checkedSub(0, a);
}

std::optional<std::int32_t> tryRoundToLong(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Ties are broken by hand rather than by std::nearbyint, whose result depends on the
    // floating-point rounding mode in force.
    double whole = std::floor(value);
    const double fraction = value - whole;
    // An odd whole part moves a tie up: -2.5 floors to -3 with fraction 0.5, fmod gives -1, so the
    // result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    // The range is checked after rounding, so 2147483647.4 passes while 2147483647.5 rounds to
    // 2147483648 and fails.
    if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

std::int32_t roundToLong(double value) {
    const std::optional<std::int32_t> rounded = tryRoundToLong(value);
    if (!rounded) {
        raiseOverflow();
    }
    return *rounded;
}

double checkedDivide(double dividend, double divisor) {
    if (divisor == 0.0 || std::isnan(dividend) || std::isnan(divisor)) {
        raiseFloatingPointFault();
    }
    const double quotient = dividend / divisor;
    // Operands that are both finite can still give an infinite quotient, as 1e308 / 1e-10 does.
    if (!std::isfinite(quotient)) {
        raiseFloatingPointFault();
    }
    return quotient;
}

}  // namespace mirenza
