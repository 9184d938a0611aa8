#pragma once

#include <QImage>

namespace mirenza::skygen {

// The icon's night drawn at `size` x `size` pixels in 32-bit colour with alpha: a dark sky in a
// square with rounded corners, its sparkles and stars rasterised with antialiasing at this size.
QImage drawTrueColourIcon(int size);

}  // namespace mirenza::skygen
