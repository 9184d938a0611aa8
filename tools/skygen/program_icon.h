#pragma once

#include <QByteArray>

namespace mirenza::skygen {

// The sides of the icon's true-colour images, each drawn at its own size.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 256};

// The program icon as the bytes of an .ico file: the night in 32-bit colour with alpha at each
// of kProgramIconSizes, and the 32 x 32 pixel art in the standard 16 colours, nothing
// transparent, for displays that show no more colours.
QByteArray drawProgramIcon();

}  // namespace mirenza::skygen
