/*
 * Opens a separate Xlib connection and closes it on destruction, claims selections through a 1x1
 * window made at the first claim, and holds the server grabbed for as long as an X11ServerGrab
 * lives.
 */
#include "qt/x11_connection.h"

#include <X11/Xlib.h>

namespace mirenza {

X11Connection::X11Connection() : display_(XOpenDisplay(nullptr)) {}

X11Connection::~X11Connection() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

std::string X11Connection::displayName() {
    return XDisplayName(nullptr);
}

bool X11Connection::claimSelection(unsigned long selection) {
    // The owner window is made at the first claim and reused for every later one.
    if (selectionOwner_ == 0) {
        selectionOwner_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    }
    const Window owner = XGetSelectionOwner(display_, selection);
    if (owner == None) {
        XSetSelectionOwner(display_, selection, selectionOwner_, CurrentTime);
    }
    // Also true when this connection already held the selection.
    return owner == None || owner == selectionOwner_;
}

X11ServerGrab::X11ServerGrab(Display* display) : display_(display) {
    XGrabServer(display_);
}

X11ServerGrab::~X11ServerGrab() {
    XUngrabServer(display_);
    // XSync makes sure the server has handled the release before the destructor returns.
    XSync(display_, False);
}

}  // namespace mirenza
