#pragma once

#include <QImage>

#include "platform/surface.h"

namespace mirenza {

// A QImage over the surface's own pixels, not a copy: valid while the surface keeps its size and
// place in memory.
QImage imageOf(const Surface& surface);

// A surface holding a copy of the picture's pixels, whatever the picture's format.
Surface surfaceOf(const QImage& image);

}  // namespace mirenza
