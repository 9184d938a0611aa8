#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/surface.h"

namespace mirenza {

// Decodes an encoded picture (PNG, or whatever else the system's codecs read) into a surface of
// 0x00RRGGBB pixels, the same pixels Qt's RGB32 conversion gives on Linux. A picture that cannot
// be decoded is a RunTimeError naming it. Runs on the UI thread, which it joins to a
// single-threaded COM apartment the first time.
Surface decodePicture(std::span<const std::byte> encoded, std::string_view name);

}  // namespace mirenza
