#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "platform/twips.h"

namespace mirenza {

// The preview window's caption.
inline constexpr std::string_view kPreviewCaption = "Form3";

// The size of the preview window and of its picture, which both sit at the top-left corner of
// the host's window.
struct PreviewGeometry {
    // The preview window's size in twips.
    std::int32_t windowWidthTwips = 0;
    std::int32_t windowHeightTwips = 0;
    // The same size in whole pixels, as the window takes it on the screen.
    std::int32_t windowWidthPx = 0;
    std::int32_t windowHeightPx = 0;
    // The picture's size in pixels. It keeps its fraction: the picture is drawn at this size in
    // each direction on its own, rounded as the window's.
    float pictureWidth = 0;
    float pictureHeight = 0;
};

// Covers the host's window (in pixels) from its top-left corner. Its sides are turned into
// twips at the screen's DPI and back; an overflow or a floating-point fault is a RunTimeError.
PreviewGeometry previewGeometry(const Rect& host, const TwipsPerPixel& perPixel);

}  // namespace mirenza
