#pragma once

#include <cstdint>

namespace mirenza {

// How often the saucer appears (see display/saucer_appearance.h for what each rate does). A file
// without it counts as this.
inline constexpr std::int32_t kDefaultAppearRate = 100;

}  // namespace mirenza
