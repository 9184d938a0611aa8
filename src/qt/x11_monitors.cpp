/*
 * Lists the monitors of the display's default screen from RandR when the server offers version 1.5
 * or later, moving the primary to the front, and falls back to one rectangle covering the whole
 * default screen when RandR yields nothing.
 */
#include "qt/x11_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace mirenza {

namespace {

bool hasRandrMonitors(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // XRRGetMonitors needs RandR 1.5, so version 1.4 fails this check while 1.5 or 2.0 passes.
    return XRRQueryExtension(display, &eventBase, &errorBase) != 0 &&
           XRRQueryVersion(display, &major, &minor) != 0 &&
           (major > 1 || (major == 1 && minor >= 5));
}

}  // namespace

std::vector<Rect> x11Monitors(Display* display) {
    if (display == nullptr) {
        return {};
    }
    const Window root = DefaultRootWindow(display);
    std::vector<Rect> monitors;
    if (hasRandrMonitors(display)) {
        int count = 0;
        XRRMonitorInfo* infos = XRRGetMonitors(display, root, True, &count);
        // The server lists the primary wherever it stands; callers take the first as primary.
        for (int i = 0; i < count; ++i) {
            const XRRMonitorInfo& info = infos[i];
            const Rect place{info.x, info.y, info.width, info.height};
            // With monitors A, P, B reported in that order and P primary, the list becomes P, A,
            // B.
            monitors.insert(info.primary != 0 ? monitors.begin() : monitors.end(), place);
        }
        if (infos != nullptr) {
            XRRFreeMonitors(infos);
        }
    }
    if (monitors.empty()) {
        const int screen = DefaultScreen(display);
        monitors.push_back({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
    }
    return monitors;
}

}  // namespace mirenza
