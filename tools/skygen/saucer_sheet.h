#pragma once

#include <QImage>

namespace mirenza::skygen {

inline constexpr int kSaucerCell = 120;
inline constexpr int kSaucerFrames = 4;

// The saucer sprite sheet, 480 x 240 in Format_RGB32: the picture of frame f in the cell whose
// top-left corner is (120 f, 0), its mask in the cell at (120 f, 120).
QImage drawSaucerSheet();

// How much larger the large sheet is drawn than the sheet above.
inline constexpr int kLargeSaucerScale = 4;

// The same saucer drawn kLargeSaucerScale times larger, for screens taller than the sheet above
// was made for, in Format_RGB32: the picture of frame f in the cell at (cell f, 0) as it shows
// over black (its colours premultiplied by coverage), its mask in the cell at (cell f, cell),
// black where the saucer covers a pixel whole, white where it leaves it bare, grey at the edge.
QImage drawLargeSaucerSheet();

}  // namespace mirenza::skygen
