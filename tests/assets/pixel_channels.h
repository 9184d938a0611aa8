#pragma once

#include <cstdint>

namespace mirenza {

// The colour channels of a 0x00RRGGBB pixel.
inline int red(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 16) & 0xFF);
}
inline int green(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 8) & 0xFF);
}
inline int blue(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0xFF);
}

}  // namespace mirenza
