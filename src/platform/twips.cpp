/*
 * Converts layout measurements between twips and device pixels at the screen's DPI.
 */
#include "platform/twips.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr float kTwipsPerInch = 1440.0F;

}  // namespace

TwipsPerPixel twipsPerPixel(const ScreenMetrics& screen) {
    // At 96 DPI a pixel is 1440 / 96 = 15 twips.
    return {kTwipsPerInch / screen.dpiX, kTwipsPerInch / screen.dpiY};
}

int pixelsFromTwips(float twips, float twipsPerPixel) {
    // For example, 150 twips at 15 twips per pixel gives 10 pixels.
    return roundToLong(checkedDivide(twips, twipsPerPixel));
}

}  // namespace mirenza
