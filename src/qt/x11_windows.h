#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "qt/x11_connection.h"

struct _XDisplay;

namespace mirenza {

// Window look-ups that Qt does not offer, over the program's own X connection. Without a display
// (no X server, or Qt's offscreen platform in tests) every look-up finds nothing.
class X11Windows : public WindowFinder, public InstanceClaim {
public:
    X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool connected() const { return connection_.connected(); }
    X11Connection& connection() { return connection_; }

    bool topLevelWindowExists(std::string_view caption) const override;
    // Owns an X selection of the display, which the server takes back when the connection
    // closes, also when the process is killed. Without a display there is nothing to claim.
    bool claimInstance() override;
    // A window's place on its root window (not in its parent) and its size, in pixels; empty for
    // a handle that names no window. A screen locker's window for one monitor sits at that
    // monitor's place.
    Rect windowRect(std::int32_t handle) const;
    // The monitors at their places on the root window, the primary first (see x11Monitors).
    std::vector<Rect> monitors() const;
    // Whether the handle names the root window of one of the display's screens.
    bool isRootWindow(std::int32_t handle) const;

private:
    bool hasCaption(unsigned long window, std::string_view caption) const;
    bool clientBelowHasCaption(unsigned long window, std::string_view caption, int depth) const;

    X11Connection connection_;
    _XDisplay* const display_ = connection_.display();
    // Atoms, looked up once; WM_STATE is None when no window manager has ever run.
    unsigned long utf8String_ = 0;
    unsigned long netWmName_ = 0;
    unsigned long wmState_ = 0;
};

// Asks the X server to report a window's size changes and its destruction (StructureNotify) to
// the client behind this connection, which may be another library's, such as Qt's; any other
// events that client had asked for on that window are no longer reported. False when the
// window does not exist (any more); the X error that says so is swallowed. Once it has returned
// true, the window's destruction is sure to be reported.
bool selectStructureNotify(_XDisplay* display, std::int32_t window);

}  // namespace mirenza
