/*
 * Supplies the drawing moment as a function: the system clock cut to the minute, or one fixed UTC
 * time taken from the environment for the whole run.
 */
#include "sky/sky_moment.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

namespace mirenza {

namespace {

// Reads exactly `digits` decimal digits at `at`.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // from_chars accepts a leading minus for int, so a sign is refused here; the end check demands
    // every digit.
    if (error != std::errc() || end != first + digits || *first == '-' || *first == '+') {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SkyMoment systemClockMoment() {
    return [] {
        // Cutting to the minute returns the same value all minute, so SkyPainter's body layout,
        // kept per moment, is reused rather than worked out again.
        const auto minutes = std::chrono::floor<std::chrono::minutes>(
            std::chrono::system_clock::now().time_since_epoch());
        return std::chrono::duration_cast<std::chrono::seconds>(minutes).count();
    };
}

std::optional<UnixSeconds> parseUtcMoment(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses days the month does not have.
    if (!date.ok()) {
        return std::nullopt;
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    // sys_days counts days from 1970-01-01, so 1970-01-02T00:00:01Z gives 86401; the 64-bit day
    // count keeps distant years from overflowing.
    return std::int64_t{days} * 86400 + *hour * 3600 + *minute * 60 + *second;
}

SkyMoment skyMomentOfEnvironment() {
    const char* const date = std::getenv("MIRENZA_SKY_DATE");
    // An unset variable reads as the empty text, which fails the length check and falls back to
    // the clock.
    if (const auto fixed = parseUtcMoment(date ? date : "")) {
        return [moment = *fixed] { return moment; };
    }
    return systemClockMoment();
}

}  // namespace mirenza
