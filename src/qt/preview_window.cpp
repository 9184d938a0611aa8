#include "qt/preview_window.h"

#include <QPainter>

#include "platform/pictures.h"
#include "preview/preview_geometry.h"
#include "qt/qt_text.h"
#include "qt/surface_image.h"

namespace mirenza {

PreviewWindow::PreviewWindow()
    : EmbeddableWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                    Qt::WindowTransparentForInput),
      picture_(loadPicture(Picture::Preview)),
      pictureImage_(imageOf(picture_)) {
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
    const qreal scale = devicePixelRatioF();
    pictureRect_ = QRectF(geometry.pictureLeft / scale, geometry.pictureTop / scale,
                          geometry.pictureWidth / scale, geometry.pictureHeight / scale);
    update();
    show();
}

void PreviewWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The picture can fall short of the window's last row or column by a fraction of a pixel.
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect_, pictureImage_);
}

}  // namespace mirenza
