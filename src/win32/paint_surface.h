#pragma once

#include <windows.h>

#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// The header of a 32-bit bitmap of `width` x `height` pixels whose rows run from the top, as a
// surface's do.
BITMAPINFO topDownBitmapInfo(int width, int height);

// Puts a surface on a device context 1:1, its top-left corner at `at`. The system never scales
// our pixels: its stretch maps columns differently from the core's.
void paintSurface(HDC dc, const Surface& surface, Point at = {});

}  // namespace mirenza
