#include "qt/backing_store_frame.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "qt/surface_image.h"

namespace mirenza {

namespace {

// Whether the display can draw straight into the image: 32-bit pixels that hold 0xRRGGBB. Their
// top byte stays zero, as in every surface; the window is opaque, so Qt gives it an alpha format
// with the same pixels only for the speed of its own painting, and the X server ignores the
// byte.
bool holdsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

BackingStoreFrame::BackingStoreFrame(QWindow& window) : window_(window), store_(&window) {}

bool BackingStoreFrame::followWindowSize() {
    if (store_.size() == window_.size()) {
        return false;
    }
    store_.resize(window_.size());
    hasFrame_ = false;
    return true;
}

Size BackingStoreFrame::size() const {
    const QSize pixels = window_.size() * window_.devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

Surface& BackingStoreFrame::pixels() {
    if (painting_) {
        return converting_ ? converted_ : image_;
    }
    followWindowSize();
    store_.beginPaint(QRect(QPoint(0, 0), window_.size()));
    painting_ = true;
    converting_ = false;
    QPaintDevice* device = store_.paintDevice();
    if (device == nullptr || device->width() == 0 || device->height() == 0) {
        image_ = Surface(0, 0);
        return image_;
    }
    if (device->devType() != QInternal::Image || !holdsRgb32(*static_cast<QImage*>(device))) {
        converting_ = true;
        if (converted_.width() != device->width() || converted_.height() != device->height()) {
            converted_.resize(device->width(), device->height());
            convertedImage_ = imageOf(converted_);
        }
        return converted_;
    }
    // Through constBits: bits() would copy an image that anyone else shares, and the frame
    // would be drawn where the screen never sees it.
    const QImage& image = *static_cast<QImage*>(device);
    auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits()));
    image_ = Surface::borrow(bits, image.width(), image.height(),
                             static_cast<std::int32_t>(image.bytesPerLine() / 4));
    return image_;
}

void BackingStoreFrame::scrollLeft(std::int32_t columns) {
    Surface& frame = pixels();
    const std::int32_t kept = frame.width() - columns;
    if (kept <= 0) {
        return;
    }
    for (std::int32_t y = 0; y < frame.height(); ++y) {
        std::memmove(frame.row(y), frame.row(y) + columns, static_cast<std::size_t>(kept) * 4);
    }
    // The server knows nothing of the move: the whole window goes out again.
    changed_ = QRegion(0, 0, frame.width(), frame.height());
}

Surface& BackingStoreFrame::beginArea(const Rect& area) {
    Surface& frame = pixels();
    if (area.left + area.width > frame.width() || area.top + area.height > frame.height()) {
        // The window shrank since the display asked its size; it draws it whole again.
        area_ = Surface(area.width, area.height);
        return area_;
    }
    area_ =
        Surface::borrow(frame.row(area.top) + area.left, area.width, area.height, frame.stride());
    changed_ += QRect(area.left, area.top, area.width, area.height);
    return area_;
}

void BackingStoreFrame::present() {
    pixels();
    if (converting_) {
        QPaintDevice* device = store_.paintDevice();
        // One image pixel to one device pixel, whatever Qt's scale.
        convertedImage_.setDevicePixelRatio(device->devicePixelRatio());
        QPainter painter(device);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), convertedImage_);
    }
    store_.endPaint();
    painting_ = false;
    hasFrame_ = true;
    flush(changed_);
    changed_ = QRegion();
}

void BackingStoreFrame::showAgain() {
    if (hasFrame_) {
        flush(QRegion(0, 0, window_.width(), window_.height()));
    }
}

void BackingStoreFrame::flush(const QRegion& region) {
    if (window_.isExposed() && !region.isEmpty()) {
        const qreal ratio = window_.devicePixelRatio();
        store_.flush(ratio == 1.0 ? region : QRegion(QRect(QPoint(0, 0), window_.size())));
    }
}

}  // namespace mirenza
