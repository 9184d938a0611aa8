/*
 * Embeds the widget's native window in a foreign host and sizes it in device pixels.
 */
#include "qt/embeddable_widget.h"

namespace mirenza {

EmbeddableWidget::~EmbeddableWidget() {
    destroy();
}

void EmbeddableWidget::embedInto(std::uint32_t hostWindow) {
    host_.emplace(hostWindow);
    host_->adopt([this] {
        // winId creates the native window that windowHandle returns.
        winId();
        return windowHandle();
    });
}

void EmbeddableWidget::fillHost(int widthPx, int heightPx) {
    setGeometry(
        QRect(QPoint(0, 0), ForeignHost::coveringSize(widthPx, heightPx, devicePixelRatioF())));
}

}  // namespace mirenza
