#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/sky_start.h"

namespace mirenza {

// How the savers of one sky record its start for each other, and which record a saver joins.
//
// The record is four unsigned 32-bit numbers: the start's low and high half, then the seed's. A
// saver joins a record only while another saver of that sky still runs, and only when the record
// can be right: its start lies neither before the machine's boot nor after now, nor further back
// than kOldestJoinedSky. Anything else (another program's data, a record from another clock or
// another machine, one forged or left over) starts a new sky instead, which the saver records
// for the savers after it. Joining costs the same whatever the record holds (see DisplayState).

inline constexpr std::size_t kSkyRecordItems = 4;

// The furthest back a joined sky may have started: 2^31 - 1 ticks of 100 ms, about 6.8 years.
// No machine runs that long without a reboot, and the tick numbers of a joined sky fit in 32 bits.
inline constexpr std::uint64_t kOldestJoinedSky = std::uint64_t{0x7FFFFFFF} * 100'000'000;

std::array<std::uint32_t, kSkyRecordItems> recordOf(const SkyStart& start);

// What a saver found under the record's name.
struct FoundSkyRecord {
    // Whether it is typed as unsigned numbers, as the savers write it.
    bool unsignedNumbers = false;
    // The width of one item in bits.
    int itemBits = 0;
    // The items, if they are 32 bits wide.
    std::vector<std::uint32_t> items;
};

// The sky a saver joins, if any: `found` is the record (none when nothing is recorded),
// `membersRun` whether any saver of that sky still runs, `now` the moment on the sky's clock.
std::optional<SkyStart> skyToJoin(bool membersRun, const std::optional<FoundSkyRecord>& found,
                                  std::uint64_t now);

}  // namespace mirenza
