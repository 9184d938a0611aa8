#pragma once

#include <cstdint>
#include <span>

namespace mirenza {

// Pixels of a coverage picture are 0xAARRGGBB: in the top byte the share of the pixel that the
// picture covers, below it the picture's colour premultiplied by that share, so that no colour
// channel exceeds the coverage and the picture shows over a background b as colour + b x (255 -
// coverage) / 255.

// Resamples the square coverage picture `from`, fromSide pixels a side, to side x side: each
// target pixel the exact area-weighted mean of the source pixels it covers, every channel
// rounded to nearest, whether the target is smaller or larger. Only rows firstRow to endRow - 1
// of the target are made, into `to`, side pixels each, one after the other; a mean keeps every
// colour channel within its coverage.
void resampleCoverage(std::span<const std::uint32_t> from, std::int32_t fromSide, std::int32_t side,
                      std::int32_t firstRow, std::int32_t endRow, std::span<std::uint32_t> to);

// One pixel of a coverage picture over an opaque 0x00RRGGBB one, rounded to nearest.
std::uint32_t blendOver(std::uint32_t coverage, std::uint32_t background);

}  // namespace mirenza
