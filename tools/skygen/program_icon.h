#pragma once

#include <QByteArray>

namespace mirenza::skygen {

// The program icon as the bytes of an .ico file: one 32 x 32 image, 4 bits per pixel in the
// standard 16-colour palette, nothing transparent.
QByteArray drawProgramIcon();

}  // namespace mirenza::skygen
