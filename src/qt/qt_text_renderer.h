#pragma once

#include <QFont>
#include <QString>

#include "sky/text_renderer.h"

namespace mirenza {

// Names set and drawn by Qt: each language in a face that has its script, shaped by Qt's text
// engine, greyscale-antialiased straight over the sky's pixels.
class QtTextRenderer final : public TextRenderer {
public:
    TextExtent measure(std::string_view text, const TextStyle& style) const override;
    void draw(Surface& target, SkyPixel origin, std::string_view text, const TextStyle& style,
              std::uint32_t colour) const override;

    // The font a language's names are set in.
    static QFont fontFor(const TextStyle& style);
};

}  // namespace mirenza
