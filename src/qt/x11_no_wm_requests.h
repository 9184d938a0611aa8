#pragma once

namespace mirenza {

// While one lives, the program sends no request to a window manager. Qt's X11 plugin asks one
// to clear window states (two _NET_WM_STATE client messages to the root window) for every
// native window it creates, whatever the window's flags and even when the window is to live
// inside another program's window, and Qt offers no way to leave that out. A screen locker
// that watches the root window sees the requests of a saver in its window and logs them as
// unexpected. Works only in a program that exports its xcb_send_event (see the mirenza target
// in src/CMakeLists.txt), so that Qt's calls come here before they reach libxcb.
class NoWindowManagerRequests {
public:
    NoWindowManagerRequests();
    ~NoWindowManagerRequests();
    NoWindowManagerRequests(const NoWindowManagerRequests&) = delete;
    NoWindowManagerRequests& operator=(const NoWindowManagerRequests&) = delete;
};

}  // namespace mirenza
