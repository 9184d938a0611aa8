#include "qt/preview_window.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "preview/preview_geometry.h"
#include "qt/qt_text.h"
#include "qt/surface_image.h"
#include "sky/built_in_catalogue.h"
#include "sky/preview_picture.h"

namespace mirenza {

PreviewWindow::PreviewWindow(std::string language)
    : EmbeddableWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                    Qt::WindowTransparentForInput),
      language_(std::move(language)) {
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
    const auto width = std::max(1, static_cast<int>(std::lround(geometry.pictureWidth)));
    const auto height = std::max(1, static_cast<int>(std::lround(geometry.pictureHeight)));
    if (picture_.width() != width || picture_.height() != height) {
        picture_ = drawPreviewPicture(builtInCatalogue(), text_, language_, width, height);
        pictureImage_ = imageOf(picture_);
        pictureImage_.setDevicePixelRatio(scale);
    }
    update();
    show();
}

void PreviewWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The picture can fall short of the window's last row or column by a fraction of a pixel.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, pictureImage_);
}

}  // namespace mirenza
