#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "sky/sky_catalogue.h"
#include "sky/text_renderer.h"

namespace mirenza {

// The still picture of the preview and the settings dialog: Orion's part of the constellation
// sky, the region (622, 168) 500 x 375 of the sky at the design height, reduced to the size it
// is shown at (200 x 150 is 40 per cent). A larger picture is drawn from a taller sky, so that
// it is never enlarged.
Surface drawPreviewPicture(const SkyCatalogue& catalogue, const TextRenderer& text,
                           const std::string& language, std::int32_t width, std::int32_t height);

// The settings dialog's background at any size: the preview picture over the share of the width
// that it covers at 96 DPI (200 of 226 pixels), scaled to the height, and black right of it.
Surface drawDialogBackground(const SkyCatalogue& catalogue, const TextRenderer& text,
                             const std::string& language, std::int32_t width, std::int32_t height);

}  // namespace mirenza
