#include "qt/embeddable_widget.h"

#include <QWindow>
#include <cmath>

#include "qt/x11_no_wm_requests.h"

namespace mirenza {

EmbeddableWidget::~EmbeddableWidget() {
    destroy();
}

void EmbeddableWidget::embedInto(std::uint32_t hostWindow) {
    host_.reset(QWindow::fromWinId(static_cast<WId>(hostWindow)));
    {
        // A window in another program's window has no window manager to ask anything of.
        const NoWindowManagerRequests quiet;
        winId();
    }
    windowHandle()->setParent(host_.get());
}

void EmbeddableWidget::fillHost(int widthPx, int heightPx) {
    const qreal scale = devicePixelRatioF();
    setGeometry(0, 0, static_cast<int>(std::ceil(widthPx / scale)),
                static_cast<int>(std::ceil(heightPx / scale)));
}

}  // namespace mirenza
