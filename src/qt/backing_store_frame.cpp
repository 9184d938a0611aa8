#include "qt/backing_store_frame.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "qt/surface_image.h"

namespace mirenza {

namespace {

// Whether frames can be drawn straight into the image: 32-bit pixels that hold 0xRRGGBB. Their
// top byte stays zero, as in every surface; the window is opaque, so Qt gives it an alpha format
// with the same pixels only for the speed of its own painting, and the X server ignores the
// byte.
bool holdsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

BackingStoreFrame::BackingStoreFrame(QWindow& window) : window_(window), store_(&window) {}

void BackingStoreFrame::followWindowSize() {
    if (store_.size() != window_.size()) {
        store_.resize(window_.size());
        hasFrame_ = false;
    }
}

Surface& BackingStoreFrame::begin(std::int32_t maxWidth, std::int32_t maxHeight) {
    followWindowSize();
    store_.beginPaint(QRect(QPoint(0, 0), window_.size()));
    converting_ = false;
    QPaintDevice* device = store_.paintDevice();
    if (device == nullptr || device->width() == 0 || device->height() == 0) {
        frame_ = Surface(0, 0);
        return frame_;
    }
    const std::int32_t width = std::min(device->width(), maxWidth);
    const std::int32_t height = std::min(device->height(), maxHeight);
    if (device->devType() != QInternal::Image || !holdsRgb32(*static_cast<QImage*>(device))) {
        converting_ = true;
        if (converted_.width() != width || converted_.height() != height) {
            converted_.resize(width, height);
            convertedImage_ = imageOf(converted_);
        }
        return converted_;
    }
    // Through constBits: bits() would copy an image that anyone else shares, and the frame
    // would be drawn where the screen never sees it.
    const QImage& image = *static_cast<QImage*>(device);
    auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits()));
    frame_ =
        Surface::borrow(pixels, width, height, static_cast<std::int32_t>(image.bytesPerLine() / 4));
    return frame_;
}

void BackingStoreFrame::present() {
    if (converting_) {
        QPaintDevice* device = store_.paintDevice();
        // One image pixel to one device pixel, whatever Qt's scale.
        convertedImage_.setDevicePixelRatio(device->devicePixelRatio());
        QPainter painter(device);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), convertedImage_);
    }
    store_.endPaint();
    hasFrame_ = true;
    flush();
}

void BackingStoreFrame::showAgain() {
    if (hasFrame_) {
        flush();
    }
}

void BackingStoreFrame::flush() {
    if (window_.isExposed()) {
        store_.flush(QRect(QPoint(0, 0), window_.size()));
    }
}

}  // namespace mirenza
