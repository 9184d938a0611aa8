#pragma once

#include <windows.h>

#include "platform/surface.h"

namespace mirenza {

// Puts a surface on a device context 1:1 from its top-left corner. The system never scales our
// pixels: its stretch maps columns differently from the core's.
void paintSurface(HDC dc, const Surface& surface);

}  // namespace mirenza
