#pragma once

#include <QPointer>
#include <QSize>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>

namespace mirenza {

// Another program's X window as the parent of one window of ours: the preview, or the display
// inside a screen locker's window.
class ForeignHost {
public:
    explicit ForeignHost(std::uint32_t hostWindow);
    // Qt deletes the children of its stand-in for the host along with it, and the child is not
    // ours to delete: it loses its native window and leaves the host first, unless its owner
    // has already taken it out.
    ~ForeignHost();
    ForeignHost(const ForeignHost&) = delete;
    ForeignHost& operator=(const ForeignHost&) = delete;

    // Makes the window that createNative gives a child of the host, still hidden. A window in
    // another program's window has no window manager to ask anything of, so its native window
    // is created while no request can reach one.
    void adopt(const std::function<QWindow*()>& createNative);

    // The size in Qt's units of a window that covers widthPx x heightPx device pixels at the
    // given scale. Qt places windows in its own units, which differ from pixels under a scale
    // factor; rounded up, the window leaves no pixel of the host uncovered.
    static QSize coveringSize(int widthPx, int heightPx, qreal scale);

private:
    std::unique_ptr<QWindow> host_;
    QPointer<QWindow> child_;
};

}  // namespace mirenza
