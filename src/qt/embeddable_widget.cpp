#include "qt/embeddable_widget.h"

#include <QWindow>
#include <cmath>

namespace mirenza {

EmbeddableWidget::~EmbeddableWidget() {
    destroy();
}

void EmbeddableWidget::embedInto(std::uint32_t hostWindow) {
    host_.reset(QWindow::fromWinId(static_cast<WId>(hostWindow)));
    winId();
    windowHandle()->setParent(host_.get());
}

void EmbeddableWidget::fillHost(int widthPx, int heightPx) {
    const qreal scale = devicePixelRatioF();
    setGeometry(0, 0, static_cast<int>(std::ceil(widthPx / scale)),
                static_cast<int>(std::ceil(heightPx / scale)));
}

}  // namespace mirenza
