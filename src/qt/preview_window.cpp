#include "qt/preview_window.h"

#include <QPainter>
#include <QWindow>
#include <cmath>

#include "platform/pictures.h"
#include "qt/foreign_host.h"
#include "startup/program_texts.h"

namespace mirenza {

PreviewWindow::PreviewWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      picture_(loadPicture(Picture::Preview)),
      pictureImage_(reinterpret_cast<const uchar*>(picture_.data()), picture_.width(),
                    picture_.height(), static_cast<qsizetype>(picture_.width()) * 4,
                    QImage::Format_RGB32) {
    setWindowTitle(
        QString::fromUtf8(kPreviewCaption.data(), static_cast<qsizetype>(kPreviewCaption.size())));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The paint event fills every pixel: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Our native window goes before Qt's stand-in for the host, which would delete it along with
// itself, while the widget still knows it.
PreviewWindow::~PreviewWindow() {
    destroy();
}

void PreviewWindow::attachTo(std::int32_t hostWindowHandle) {
    host_ = adoptIntoForeignWindow(*this, static_cast<std::uint32_t>(hostWindowHandle));
}

void PreviewWindow::showPreview(const PreviewGeometry& geometry) {
    // The geometry is in device pixels, while Qt places widgets in its own units, which differ
    // from pixels under a scale factor. The window is rounded up so that it leaves no pixel of
    // the host uncovered; the picture itself gets its exact size. Being a child window, it sits
    // at the host's top-left corner.
    const qreal scale = devicePixelRatioF();
    setGeometry(0, 0, static_cast<int>(std::ceil(geometry.windowWidthPx / scale)),
                static_cast<int>(std::ceil(geometry.windowHeightPx / scale)));
    prev_ = QRectF(geometry.prevLeft / scale, geometry.prevTop / scale, geometry.prevWidth / scale,
                   geometry.prevHeight / scale);
    update();
    show();
}

void PreviewWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The picture can fall short of the window's last row or column by a fraction of a pixel.
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(prev_, pictureImage_);
}

}  // namespace mirenza
