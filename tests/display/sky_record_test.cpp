// Which record of a sky's start a saver joins, whatever another program left on the root
// window, on a clock the test sets.
#include "display/sky_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace mirenza {
namespace {

constexpr std::uint64_t kSecond = 1'000'000'000;
constexpr std::uint64_t kDay = 86'400 * kSecond;
// The machine has been up for ten days.
constexpr std::uint64_t kNow = 10 * kDay;

FoundSkyRecord recordFor(std::int64_t start, std::uint64_t seed) {
    const auto items = recordOf({static_cast<std::uint64_t>(start), seed});
    return {true, 32, {items.begin(), items.end()}};
}

TEST(SkyRecord, ASaverJoinsOnlyARecordThatCanBeRightWhileItsSkyRuns) {
    const std::uint64_t seed = 0xFEDCBA9876543210U;
    const FoundSkyRecord anHourAgo =
        recordFor(static_cast<std::int64_t>(kNow - 3600 * kSecond), seed);
    FoundSkyRecord text = anHourAgo;
    text.unsignedNumbers = false;
    FoundSkyRecord bytes = anHourAgo;
    bytes.itemBits = 8;
    FoundSkyRecord shorter = anHourAgo;
    shorter.items.pop_back();
    FoundSkyRecord longer = anHourAgo;
    longer.items.push_back(0);
    // The wall clock's nanoseconds of a start in 2025, as savers that kept to it recorded.
    const FoundSkyRecord wallClock = recordFor(1'765'000'000LL * 1'000'000'000, seed);
    const struct {
        const char* what;
        bool membersRun;
        std::optional<FoundSkyRecord> found;
        std::uint64_t now;
        std::optional<std::uint64_t> joinedStart;
    } kCases[] = {
        {"an hour ago", true, anHourAgo, kNow, kNow - 3600 * kSecond},
        {"just now", true, recordFor(static_cast<std::int64_t>(kNow), seed), kNow, kNow},
        {"at the boot", true, recordFor(0, seed), kNow, 0},
        {"as far back as the bound", true, recordFor(0, seed), kOldestJoinedSky, 0},
        {"further back than the bound", true, recordFor(0, seed), kOldestJoinedSky + 1, {}},
        {"before the boot", true, recordFor(-1, seed), kNow, {}},
        {"the furthest before the boot", true, recordFor(INT64_MIN, seed), kNow, {}},
        {"a nanosecond ahead",
         true,
         recordFor(static_cast<std::int64_t>(kNow + 1), seed),
         kNow,
         {}},
        {"a year ahead",
         true,
         recordFor(static_cast<std::int64_t>(kNow + 365 * kDay), seed),
         kNow,
         {}},
        {"on the wall clock", true, wallClock, kNow, {}},
        // The record was written; then the clock that was read went back.
        {"after the clock stepped back", true, anHourAgo, kNow - 2 * 3600 * kSecond, {}},
        {"whose savers have all ended", false, anHourAgo, kNow, {}},
        {"nothing recorded", true, std::nullopt, kNow, {}},
        {"not typed as numbers", true, text, kNow, {}},
        {"of 8-bit items", true, bytes, kNow, {}},
        {"an item short", true, shorter, kNow, {}},
        {"an item too many", true, longer, kNow, {}},
        {"empty", true, FoundSkyRecord{true, 32, {}}, kNow, {}},
    };
    for (const auto& c : kCases) {
        const std::optional<SkyStart> joined = skyToJoin(c.membersRun, c.found, c.now);
        ASSERT_EQ(joined.has_value(), c.joinedStart.has_value()) << c.what;
        if (joined) {
            EXPECT_EQ(joined->startNanoseconds, *c.joinedStart) << c.what;
            EXPECT_EQ(joined->seed, seed) << c.what;
        }
    }
}

// Every bit of the start and the seed goes through the record, signs and high halves alike.
TEST(SkyRecord, HoldsTheStartAndTheSeedWhole) {
    const SkyStart start{0x7EDCBA9876543210U, 0x8000000000000001U};
    const auto items = recordOf(start);
    EXPECT_EQ(items[0], 0x76543210U);
    EXPECT_EQ(items[1], 0x7EDCBA98U);
    EXPECT_EQ(items[2], 0x00000001U);
    EXPECT_EQ(items[3], 0x80000000U);
    EXPECT_EQ(skyToJoin(true, FoundSkyRecord{true, 32, {items.begin(), items.end()}},
                        start.startNanoseconds),
              start);
}

}  // namespace
}  // namespace mirenza
