#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace mirenza {

// The preview window's caption.
inline constexpr std::string_view kPreviewCaption = "Form3";

// Where the preview window and its picture go inside the host's window.
struct PreviewGeometry {
    // The preview window's place and size in twips, relative to the host's client area.
    std::int32_t windowLeftTwips = 0;
    std::int32_t windowTopTwips = 0;
    std::int32_t windowWidthTwips = 0;
    std::int32_t windowHeightTwips = 0;
    // The same size in whole pixels, as the window takes it on the screen.
    std::int32_t windowWidthPx = 0;
    std::int32_t windowHeightPx = 0;
    // The picture's place and size in pixels inside the window. The size keeps its fraction:
    // the picture is stretched to exactly this size in each direction on its own.
    float pictureLeft = 0;
    float pictureTop = 0;
    float pictureWidth = 0;
    float pictureHeight = 0;
};

// Covers the host's window (in pixels) from its top-left corner. Its sides are turned into
// twips with the screen's twips-per-pixel factors; an overflow or a floating-point fault is a
// RunTimeError.
PreviewGeometry previewGeometry(const Rect& host, float twipsPerPixelX, float twipsPerPixelY);

}  // namespace mirenza
