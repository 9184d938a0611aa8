#pragma once

#include <windows.h>

#include <vector>

#include "platform/rect.h"

namespace mirenza {

// The monitors' places on the desktop in device pixels, the primary first; its top-left corner
// is the desktop's origin, so a monitor left of or above it has negative coordinates.
std::vector<Rect> monitorPlaces();

// Covers every monitor but the primary one with a black window, so that nothing of the desktop
// shows beside the saver. The covers belong to the owner, above everything else, and close with
// it; they never take the focus from it. Covers made for the owner before go: the monitors may
// have changed since.
void coverOtherMonitors(HWND owner);

}  // namespace mirenza
