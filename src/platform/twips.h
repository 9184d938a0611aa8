#pragma once

#include "platform/runtime_services.h"

namespace mirenza {

// Twips, 1440 to the inch: the unit in which the settings dialog's and the preview's layouts
// are given. They become device pixels where those layouts are worked out, at the screen's DPI.
struct TwipsPerPixel {
    float x = 0;
    float y = 0;
};

TwipsPerPixel twipsPerPixel(const ScreenMetrics& screen);

// Twips to pixels, rounded half to even.
int pixelsFromTwips(float twips, float twipsPerPixel);

}  // namespace mirenza
