#pragma once

#include <cstdint>

namespace mirenza {

// How often the saucer appears: 1 to 80 lets it come, more often the higher the rate; 0, a
// negative rate and anything above 80 (such as the setting's default of 100) keep it away.
inline constexpr std::int32_t kHighestAppearRate = 80;

// The rate the saucer goes by: the stored one, or 0 for a rate that keeps it away.
inline constexpr std::int32_t effectiveAppearRate(std::int32_t storedRate) {
    return storedRate < 0 || storedRate > kHighestAppearRate ? 0 : storedRate;
}

}  // namespace mirenza
