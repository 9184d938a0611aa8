#pragma once

#include "platform/surface.h"
#include "preview/preview_geometry.h"

namespace mirenza {

// What the preview window shows on every system: the picture stretched over the window's size
// in each direction on its own, never cut.
Surface composePreview(const Surface& picture, const PreviewGeometry& geometry);

}  // namespace mirenza
