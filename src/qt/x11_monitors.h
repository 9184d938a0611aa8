#pragma once

#include <vector>

#include "platform/rect.h"

struct _XDisplay;

namespace mirenza {

// The monitors of the display's default screen as the X server keeps them (RandR's monitors),
// each in device pixels at its place on the root window, the primary first. They are what
// every saver process of a screen locker reads alike, whatever scaling a toolkit applies. A
// server without RandR monitors has one: the whole root window. Empty without a display.
std::vector<Rect> x11Monitors(_XDisplay* display);

}  // namespace mirenza
