#include "display/sky_record.h"

namespace mirenza {

std::array<std::uint32_t, kSkyRecordItems> recordOf(const SkyStart& start) {
    const std::uint64_t startBits = start.startNanoseconds;
    return {static_cast<std::uint32_t>(startBits), static_cast<std::uint32_t>(startBits >> 32),
            static_cast<std::uint32_t>(start.seed), static_cast<std::uint32_t>(start.seed >> 32)};
}

std::optional<SkyStart> skyToJoin(bool membersRun, const std::optional<FoundSkyRecord>& found,
                                  std::uint64_t now) {
    if (!membersRun || !found || !found->unsignedNumbers || found->itemBits != 32 ||
        found->items.size() != kSkyRecordItems) {
        return std::nullopt;
    }
    const auto& items = found->items;
    const SkyStart start{std::uint64_t{items[0]} | std::uint64_t{items[1]} << 32,
                         std::uint64_t{items[2]} | std::uint64_t{items[3]} << 32};
    // The clock counts from the boot: a start whose top bit is set is a negative number as the
    // savers write it, before the boot.
    const bool beforeBoot = (start.startNanoseconds >> 63) != 0;
    if (beforeBoot || start.startNanoseconds > now ||
        now - start.startNanoseconds > kOldestJoinedSky) {
        return std::nullopt;
    }
    return start;
}

}  // namespace mirenza
