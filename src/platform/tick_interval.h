#pragma once

#include <cstdint>

namespace mirenza {

// The sky moves on one tick every 100 ms. Everything that counts ticks or times them reads the
// interval here.
inline constexpr std::uint64_t kTickNanoseconds = 100'000'000;
inline constexpr int kTickMilliseconds = static_cast<int>(kTickNanoseconds / 1'000'000);

}  // namespace mirenza
