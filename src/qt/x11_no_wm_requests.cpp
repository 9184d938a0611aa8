#include "qt/x11_no_wm_requests.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdint>

namespace mirenza {

namespace {

std::atomic<bool> silenced{false};

// Without the bit the server sets on events that a client sent.
constexpr std::uint8_t kResponseTypeMask = 0x7F;

// A request to a window manager is a client message sent to a root window for the one client
// that holds SubstructureRedirect there.
bool isWindowManagerRequest(std::uint32_t eventMask, const char* event) {
    const auto* generic = reinterpret_cast<const xcb_generic_event_t*>(event);
    return (generic->response_type & kResponseTypeMask) == XCB_CLIENT_MESSAGE &&
           (eventMask & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

}  // namespace

NoWindowManagerRequests::NoWindowManagerRequests() {
    silenced = true;
}

NoWindowManagerRequests::~NoWindowManagerRequests() {
    silenced = false;
}

}  // namespace mirenza

extern "C" xcb_void_cookie_t xcb_send_event(xcb_connection_t* connection, std::uint8_t propagate,
                                            xcb_window_t destination, std::uint32_t eventMask,
                                            const char* event) {
    using SendEvent = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint8_t, xcb_window_t,
                                            std::uint32_t, const char*);
    static const auto libxcbSendEvent =
        reinterpret_cast<SendEvent>(dlsym(RTLD_NEXT, "xcb_send_event"));
    if (mirenza::silenced && mirenza::isWindowManagerRequest(eventMask, event)) {
        // Nobody checks a sent event's cookie: the request needs no reply and Qt sends it
        // unchecked.
        return {0};
    }
    return libxcbSendEvent(connection, propagate, destination, eventMask, event);
}
