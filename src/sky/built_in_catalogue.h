#pragma once

#include <cstdint>
#include <span>

#include "sky/sky_catalogue.h"

namespace mirenza {

// The catalogue's compact form as the program carries it (assets/sky-catalogue.bin).
std::span<const std::uint8_t> builtInCatalogueBytes();

// The catalogue the program carries, read the first time it is asked for.
const SkyCatalogue& builtInCatalogue();

}  // namespace mirenza
