/*
 * Checks that parseUtcMoment turns a full date and time ending in Z into seconds since 1970 UTC,
 * and refuses anything else: impossible dates or times, a missing zone, a space for the T,
 * unpadded fields, a sign inside a field, and empty text.
 */
#include "sky/sky_moment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace mirenza {
namespace {

TEST(SkyMoment, ReadsAUtcDateAndTimeAndNothingElse) {
    const struct {
        std::string_view text;
        // No value where the text must be refused; otherwise the seconds since 1970 UTC, negative
        // for moments before it.
        std::optional<UnixSeconds> moment;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-01-26T18:00:00Z", 1769450400},
        {"1950-01-01T00:00:00Z", -631152000},
        {"2100-12-31T23:59:59Z", 4133980799},
        {"2024-02-29T12:00:00Z", 1709208000},  // a leap day
        {"2026-02-29T12:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-01-01T24:00:00Z", std::nullopt},
        {"2026-01-01T00:60:00Z", std::nullopt},
        {"2026-01-01T00:00:00", std::nullopt},  // no zone
        {"2026-01-01 00:00:00Z", std::nullopt},
        {"2026-1-01T00:00:00Z", std::nullopt},
        {"2026-01-+1T00:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseUtcMoment(c.text), c.moment) << c.text;
    }
}

}  // namespace
}  // namespace mirenza
