#pragma once

#include <string>

#include "platform/surface.h"
#include "preview/preview_geometry.h"
#include "sky/text_renderer.h"

namespace mirenza {

// The preview window's pixels on every system: the still picture drawn at the size it is shown
// at, its names set by the platform's text engine, and stretched over the window. The picture is
// drawn again only when that size changes.
class PreviewFrame {
public:
    // The picture's names are in `language`; `text` must outlive the frame.
    PreviewFrame(const TextRenderer& text, std::string language);

    // Composes the window's pixels for the geometry; they stay valid until the next call.
    const Surface& compose(const PreviewGeometry& geometry);
    // What was composed last; empty before the first.
    const Surface& shown() const { return shown_; }

private:
    const TextRenderer& text_;
    std::string language_;
    Surface picture_{0, 0};
    Surface shown_{0, 0};
};

}  // namespace mirenza
