#pragma once

#include <QImage>

namespace mirenza::skygen {

inline constexpr int kSaucerCell = 120;
inline constexpr int kSaucerFrames = 4;

// The saucer sprite sheet, 480 x 240 in Format_RGB32: the picture of frame f in the cell whose
// top-left corner is (120 f, 0), its mask in the cell at (120 f, 120).
QImage drawSaucerSheet();

}  // namespace mirenza::skygen
