#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "sky/text_renderer.h"
#include "win32/gdi_object.h"

namespace mirenza {

// Names set and drawn by GDI: each language in the first installed face that has its script,
// shaped by the system (joining, right-to-left order, combining marks), greyscale-antialiased and
// laid over the sky's pixels in the name's colour.
class GdiTextRenderer final : public TextRenderer {
public:
    GdiTextRenderer();
    ~GdiTextRenderer() override;
    GdiTextRenderer(const GdiTextRenderer&) = delete;
    GdiTextRenderer& operator=(const GdiTextRenderer&) = delete;

    TextExtent measure(std::string_view text, const TextStyle& style) const override;
    void draw(Surface& target, SkyPixel origin, std::string_view text, const TextStyle& style,
              std::uint32_t colour) const override;

    // The face a language's names are set in: the first of its candidates that is installed.
    std::wstring faceFor(std::string_view language) const;

private:
    HFONT fontFor(const TextStyle& style) const;

    HDC dc_;  // a memory device context, for measuring and as the drawing's target
    mutable std::map<std::string, std::wstring, std::less<>> faces_;
    // By language and height: a sky sets hundreds of names in a few sizes.
    mutable std::map<std::string, GdiObject<HFONT>> fonts_;
};

}  // namespace mirenza
