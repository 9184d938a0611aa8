#include "qt/preview_window.h"

#include <QPainter>

#include <utility>

#include "preview/preview_geometry.h"
#include "qt/qt_text.h"
#include "qt/surface_image.h"

namespace mirenza {

PreviewWindow::PreviewWindow(std::string language)
    : EmbeddableWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                    Qt::WindowTransparentForInput),
      frame_(text_, std::move(language)) {
    setWindowTitle(toQString(kPreviewCaption));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The paint event fills every pixel: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWindow::attachTo(std::int32_t hostWindowHandle) {
    embedInto(static_cast<std::uint32_t>(hostWindowHandle));
}

void PreviewWindow::showPreview(const PreviewGeometry& geometry) {
    // The window covers whole pixels; the picture gets its exact size, in Qt's units.
    fillHost(geometry.windowWidthPx, geometry.windowHeightPx);
    shownImage_ = imageOf(frame_.compose(geometry));
    shownImage_.setDevicePixelRatio(devicePixelRatioF());
    update();
    show();
}

void PreviewWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, shownImage_);
}

}  // namespace mirenza
