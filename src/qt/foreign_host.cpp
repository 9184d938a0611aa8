#include "qt/foreign_host.h"

#include <QWidget>
#include <QWindow>

namespace mirenza {

std::unique_ptr<QWindow> adoptIntoForeignWindow(QWidget& widget, std::uint32_t hostWindow) {
    std::unique_ptr<QWindow> host(QWindow::fromWinId(static_cast<WId>(hostWindow)));
    widget.winId();
    widget.windowHandle()->setParent(host.get());
    return host;
}

}  // namespace mirenza
