#pragma once

#include <windows.h>

namespace mirenza {

// The primary monitor, in device pixels; its top-left corner is the desktop's origin.
RECT primaryMonitorRect();

// Covers every monitor but the primary one with a black window, so that nothing of the desktop
// shows beside the saver. The covers belong to the owner, above everything else, and close with
// it; they never take the focus from it.
void coverOtherMonitors(HWND owner);

}  // namespace mirenza
