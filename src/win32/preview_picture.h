#pragma once

#include "platform/surface.h"
#include "preview/preview_geometry.h"

namespace mirenza {

// What the preview window shows: the picture stretched over the window's size in each
// direction on its own, never cut. Toolkit-free, so that tests compose exactly what the window
// puts on the screen.
Surface composePreview(const Surface& picture, const PreviewGeometry& geometry);

}  // namespace mirenza
