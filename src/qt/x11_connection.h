#pragma once

#include <string>

struct _XDisplay;

namespace mirenza {

// The one X connection of our own that the program opens beside Qt's: the window look-ups, the
// instance claim and the shared sky all go over it. Without a display (no X server, or Qt's
// offscreen platform in tests) it is not connected, and nothing can be claimed.
class X11Connection {
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool connected() const { return display_ != nullptr; }
    _XDisplay* display() const { return display_; }
    // The display the connection was (or would have been) made to, for error messages.
    static std::string displayName();

    // Makes this connection the owner of `selection` unless another client owns it; true when
    // this connection owns it afterwards. The selections are held by one unmapped window, which
    // the server destroys when the connection closes, also when the process is killed: every
    // selection claimed here is then free again. Only called with the server grabbed
    // (X11ServerGrab), so that no other client can claim between the look and the claim.
    bool claimSelection(unsigned long selection);
    // The window that holds the selections claimed here, None before the first claim.
    unsigned long selectionOwner() const { return selectionOwner_; }

private:
    _XDisplay* display_ = nullptr;
    unsigned long selectionOwner_ = 0;
};

// Holds the server for as long as it lives: no other client's request is carried out between
// those made meanwhile. Lets go and flushes at the end.
class X11ServerGrab {
public:
    explicit X11ServerGrab(_XDisplay* display);
    ~X11ServerGrab();
    X11ServerGrab(const X11ServerGrab&) = delete;
    X11ServerGrab& operator=(const X11ServerGrab&) = delete;

private:
    _XDisplay* display_;
};

}  // namespace mirenza
