#pragma once

#include <QRect>
#include <QSize>

namespace mirenza::skygen {

// Right ascension of the skies' column 0, chosen so that Orion sits in the middle of the preview
// region.
inline constexpr double kColumnZeroRa = 186.0;

// The preview picture is this region of the constellation sky, reduced to 40 per cent.
inline constexpr QRect kPreviewRegion(622, 168, 500, 375);
inline constexpr QSize kPreviewSize(200, 150);

}  // namespace mirenza::skygen
