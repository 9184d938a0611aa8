#pragma once

#include <cstdint>

namespace mirenza {

// What every saver process showing one sky agrees on: the moment the sky started, from which
// each counts its ticks, and the seed of the random sequence they all draw from.
struct SkyStart {
    std::uint64_t startNanoseconds = 0;
    std::uint64_t seed = 0;

    friend bool operator==(const SkyStart&, const SkyStart&) = default;
};

}  // namespace mirenza
