#pragma once

#include <cstdint>

namespace mirenza {

// Now on the sky's clock: nanoseconds since the machine booted, the time it was suspended
// included. Every process on the machine reads the same clock, and nobody sets it: it never
// steps, back or forth, as the wall clock does when it is set.
std::uint64_t skyClockNow();

}  // namespace mirenza
