#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mirenza::fixtures {

inline constexpr std::uint64_t kFrameHashStart = 0xcbf29ce484222325ULL;

// FNV-1a over 32-bit words: enough to tell any two frames of a run apart.
inline std::uint64_t combineHash(std::uint64_t hash, std::uint64_t word) {
    return (hash ^ word) * 0x100000001b3ULL;
}

// The hash of a frame's pixels, row by row.
inline std::uint64_t frameHash(const Surface& frame) {
    std::uint64_t hash = kFrameHashStart;
    for (std::int32_t y = 0; y < frame.height(); ++y) {
        const std::uint32_t* row = frame.row(y);
        for (std::int32_t x = 0; x < frame.width(); ++x) {
            hash = combineHash(hash, row[x]);
        }
    }
    return hash;
}

}  // namespace mirenza::fixtures
