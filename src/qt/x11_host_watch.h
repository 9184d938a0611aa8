#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

namespace mirenza {

// Watches a window of another program that one of ours lives in, over Qt's own X connection:
// Qt neither follows such a host's size nor notices it going away. The host can vanish at any
// moment, taking our windows inside it along; Qt may still use them for a while, and the X
// errors that this causes are swallowed.
class X11HostWatch : public QObject, public QAbstractNativeEventFilter {
public:
    struct Handlers {
        std::function<void(int width, int height)> resized;
        std::function<void()> destroyed;
    };

    // Handlers run as posted events, outside the X event handling, so that a run-time error
    // they raise reaches the application's one handler.
    X11HostWatch(std::int32_t hostWindowHandle, Handlers handlers);

    // False when Qt has no X connection (another platform, or offscreen) or the host no longer
    // exists; nothing is reported then.
    bool start();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool swallowsError(const void* error) const;

    std::uint32_t host_;
    Handlers handlers_;
    bool hostGone_ = false;
};

}  // namespace mirenza
