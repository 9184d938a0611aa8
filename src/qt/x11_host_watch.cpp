#include "qt/x11_host_watch.h"

#include <xcb/xproto.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>

#include "qt/x11_windows.h"

namespace mirenza {

namespace {

constexpr std::uint8_t kErrorResponse = 0;
// Without the bit the server sets on events that another client sent.
constexpr std::uint8_t kResponseTypeMask = 0x7F;

}  // namespace

X11HostWatch::X11HostWatch(std::int32_t hostWindowHandle, Handlers handlers)
    : host_(static_cast<std::uint32_t>(hostWindowHandle)), handlers_(std::move(handlers)) {}

bool X11HostWatch::start() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface, with neither a display nor a connection.
    if (x11 == nullptr || x11->display() == nullptr || x11->connection() == nullptr) {
        return false;
    }
    if (!selectStructureNotify(x11->display(), static_cast<std::int32_t>(host_))) {
        return false;
    }
    // Qt hands X events to filters only when it processes events, which comes later.
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

// The server reports the host's destruction before any error that a request made afterwards
// causes, so no such error can arrive while the host is still thought to be there.
bool X11HostWatch::swallowsError(const void* message) const {
    const auto* error = static_cast<const xcb_generic_error_t*>(message);
    return hostGone_ && (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE);
}

bool X11HostWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                     qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & kResponseTypeMask) {
        case kErrorResponse:
            return swallowsError(message);
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            if (configure->window == host_ && !hostGone_) {
                const int width = configure->width;
                const int height = configure->height;
                QMetaObject::invokeMethod(
                    this, [this, width, height] { handlers_.resized(width, height); },
                    Qt::QueuedConnection);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (destroy->window == host_ && !hostGone_) {
                hostGone_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { handlers_.destroyed(); }, Qt::QueuedConnection);
            }
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace mirenza
