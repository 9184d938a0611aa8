#include "qt/preview_window.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "preview/composed_preview.h"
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
    }
    shown_ = composePreview(picture_, geometry);
    shownImage_ = imageOf(shown_);
    shownImage_.setDevicePixelRatio(scale);
    update();
    show();
}

void PreviewWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, shownImage_);
}

}  // namespace mirenza
