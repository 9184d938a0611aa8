#pragma once

#include <cstdint>

#include "qt/x11_windows.h"

namespace mirenza {

// Where the preview window and its picture go inside the host's window.
struct PreviewGeometry {
    // The preview window's place and size in twips, relative to the host's client area.
    std::int32_t previewLeft = 0;
    std::int32_t previewTop = 0;
    std::int32_t previewWidth = 0;
    std::int32_t previewHeight = 0;
    // The same size in whole pixels, as the window takes it on the screen.
    std::int32_t windowWidthPx = 0;
    std::int32_t windowHeightPx = 0;
    // The picture's place and size in pixels inside the window. The size keeps its fraction:
    // the picture is stretched to exactly this size in each direction on its own.
    float prevLeft = 0;
    float prevTop = 0;
    float prevWidth = 0;
    float prevHeight = 0;
};

// Covers the host's window from its top-left corner. The sides of the host are worked out in
// checked 32-bit arithmetic and turned into twips with the screen's twips-per-pixel factors;
// an overflow or a floating-point fault is a RunTimeError.
PreviewGeometry previewGeometry(const WindowRect& host, float twipsPerPixelX, float twipsPerPixelY);

}  // namespace mirenza
