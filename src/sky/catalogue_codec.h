#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sky/sky_catalogue.h"

namespace mirenza {

// The catalogue in the compact form the program carries: little-endian integers, places in
// ten-thousandths of a degree and magnitudes in hundredths, as the catalogue's own files give
// them, so that a place read back is the very double the catalogue's text names.
//
// Encoding fails (RunTimeError) for a value that the form would not give back exactly.
std::vector<std::uint8_t> encodeCatalogue(const SkyCatalogue& catalogue);

// Reads the compact form; malformed or truncated bytes are a RunTimeError.
SkyCatalogue decodeCatalogue(std::span<const std::uint8_t> bytes);

}  // namespace mirenza
