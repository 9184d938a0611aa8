#include "display/coverage_picture.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

// A target pixel's weights add up to this exactly, so a flat picture stays flat.
constexpr std::uint32_t kWhole = 1u << 16;

std::uint32_t channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// The source pixels under each target pixel along one axis and the share of the target that
// each covers, in 1/kWhole. The shares are the exact overlaps rounded so that, running along
// the axis, their sum never strays from the exact one by half a unit.
struct Taps {
    struct Tap {
        std::int32_t source;
        std::uint32_t weight;
    };
    std::vector<Tap> taps;
    // Target t's taps are taps[begin[t]] up to taps[begin[t + 1]].
    std::vector<std::size_t> begin;

    Taps(std::int32_t fromSide, std::int32_t side) {
        begin.push_back(0);
        for (std::int64_t t = 0; t < side; ++t) {
            // Measured in 1/side of a source pixel, the target covers fromSide units from low.
            const std::int64_t low = t * fromSide;
            const std::int64_t high = low + fromSide;
            std::uint32_t given = 0;
            for (std::int64_t s = low / side; s * side < high; ++s) {
                const std::int64_t upTo = std::min(high, (s + 1) * side) - low;
                const auto share =
                    static_cast<std::uint32_t>((upTo * kWhole + fromSide / 2) / fromSide - given);
                taps.push_back({static_cast<std::int32_t>(s), share});
                given += share;
            }
            begin.push_back(taps.size());
        }
    }
    std::span<const Tap> of(std::int64_t target) const {
        const auto t = static_cast<std::size_t>(target);
        return std::span(taps).subspan(begin[t], begin[t + 1] - begin[t]);
    }
};

// The four channels of a pixel, each weighted and summed.
template <typename Sum>
struct Sums {
    Sum alpha = 0, red = 0, green = 0, blue = 0;

    void add(Sum weight, std::uint32_t pixel) {
        alpha += weight * channel(pixel, 24);
        red += weight * channel(pixel, 16);
        green += weight * channel(pixel, 8);
        blue += weight * channel(pixel, 0);
    }
    void add(Sum weight, const Sums<std::uint32_t>& sums) {
        alpha += weight * sums.alpha;
        red += weight * sums.red;
        green += weight * sums.green;
        blue += weight * sums.blue;
    }
};

}  // namespace

void resampleCoverage(std::span<const std::uint32_t> from, std::int32_t fromSide, std::int32_t side,
                      std::int32_t firstRow, std::int32_t endRow, std::span<std::uint32_t> to) {
    const auto wide = static_cast<std::size_t>(side);
    if (fromSide <= 0 || side <= 0 || firstRow < 0 || endRow > side || firstRow > endRow ||
        from.size() != static_cast<std::size_t>(fromSide) * static_cast<std::size_t>(fromSide) ||
        to.size() != static_cast<std::size_t>(endRow - firstRow) * wide) {
        throw RunTimeError(RunTimeFault::ResamplingOutOfRange);
    }
    if (firstRow == endRow) {
        return;
    }
    const Taps taps(fromSide, side);
    const std::int32_t firstSource = taps.of(firstRow).front().source;
    const std::int32_t endSource = taps.of(endRow - 1).back().source + 1;

    // Across first, every source row that the wanted rows read: a sum is at most 255 x kWhole.
    std::vector<Sums<std::uint32_t>> across(static_cast<std::size_t>(endSource - firstSource) *
                                            wide);
    auto sums = across.begin();
    for (std::int32_t y = firstSource; y < endSource; ++y) {
        const std::uint32_t* row = from.data() + static_cast<std::size_t>(y) * fromSide;
        for (std::int32_t x = 0; x < side; ++x, ++sums) {
            for (const Taps::Tap& tap : taps.of(x)) {
                sums->add(tap.weight, row[tap.source]);
            }
        }
    }

    // Then down: the weights of a target pixel add up to kWhole squared.
    constexpr std::uint64_t kHalf = std::uint64_t{kWhole} * kWhole / 2;
    const auto mean = [](std::uint64_t sum, int shift) {
        return static_cast<std::uint32_t>((sum + kHalf) >> 32) << shift;
    };
    auto target = to.begin();
    for (std::int32_t y = firstRow; y < endRow; ++y) {
        const std::span<const Taps::Tap> down = taps.of(y);
        for (std::size_t x = 0; x < wide; ++x) {
            Sums<std::uint64_t> total;
            for (const Taps::Tap& tap : down) {
                total.add(tap.weight,
                          across[static_cast<std::size_t>(tap.source - firstSource) * wide + x]);
            }
            *target++ = mean(total.alpha, 24) | mean(total.red, 16) | mean(total.green, 8) |
                        mean(total.blue, 0);
        }
    }
}

std::uint32_t blendOver(std::uint32_t coverage, std::uint32_t background) {
    const std::uint32_t bare = 255 - (coverage >> 24);
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // Exact rounding of v x bare / 255 for v x bare up to 255 x 255.
        const std::uint32_t scaled = channel(background, shift) * bare + 128;
        blended |= (channel(coverage, shift) + ((scaled + (scaled >> 8)) >> 8)) << shift;
    }
    return blended;
}

}  // namespace mirenza
