#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"
#include "sky/sky_projection.h"

namespace mirenza {

// How a name is set: its height in pixels and the language it is written in, from which the
// platform chooses a face that has its script.
struct TextStyle {
    double pixelSize = 0;
    std::string_view language;
};

struct TextExtent {
    double advance = 0;  // from the pen's start to its end along the baseline
    double ascent = 0;   // from the top of the line to the baseline
    double height = 0;   // of a line
};

// The platform's text engine: it shapes a text (joining, right-to-left order, combining marks)
// and rasterises its glyphs; the sky decides where they go and in which colour.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual TextExtent measure(std::string_view text, const TextStyle& style) const = 0;
    // Draws the UTF-8 text with the start of its baseline at `origin` (pixels of `target`),
    // antialiased over what is there, clipped to the target; the pixels keep their top byte 0.
    virtual void draw(Surface& target, SkyPixel origin, std::string_view text,
                      const TextStyle& style, std::uint32_t colour) const = 0;
};

}  // namespace mirenza
