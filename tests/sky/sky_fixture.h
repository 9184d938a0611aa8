#pragma once

#include <cmath>
#include <string_view>

#include "sky/sky_catalogue.h"
#include "sky/text_renderer.h"

namespace mirenza::fixtures {

inline SkyCatalogue emptyCatalogue() {
    return SkyCatalogue{};
}

// Text as solid boxes: each UTF-8 sequence half the size wide, a line the size high. Lets the
// sky's own code be tested without a platform's fonts.
class BoxTextRenderer : public TextRenderer {
public:
    TextExtent measure(std::string_view text, const TextStyle& style) const override {
        int characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return {characters * style.pixelSize / 2, style.pixelSize * 0.8, style.pixelSize};
    }
    void draw(Surface& target, SkyPixel origin, std::string_view text, const TextStyle& style,
              std::uint32_t colour) const override {
        const TextExtent extent = measure(text, style);
        const int left = static_cast<int>(std::floor(origin.x));
        const int top = static_cast<int>(std::floor(origin.y - extent.ascent));
        for (int y = top; y < top + static_cast<int>(extent.height); ++y) {
            for (int x = left; x < left + static_cast<int>(extent.advance); ++x) {
                target.setPixel(x, y, colour);
            }
        }
    }
};

}  // namespace mirenza::fixtures
