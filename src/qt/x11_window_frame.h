#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <vector>

#include "display/display_services.h"
#include "platform/surface.h"

struct xcb_connection_t;

namespace mirenza {

// What a window shows on an X server, changed in the server itself: a scroll is the server's
// copy of the window onto itself, and only the areas the display drew anew travel, as images
// of their own size. Nothing of Qt paints the window. Where a copy could not take pixels from
// (a part of the window that was covered), the server reports it (GraphicsExpose) and the window
// counts as lost, as after an expose.
//
// Needs Qt's X connection and a window of 24-bit true colour stored in 32-bit pixels, as the
// display draws them; otherwise, or before the window exists, every call goes to `fallback`.
class X11WindowFrame : public FramePresenter, private QAbstractNativeEventFilter {
public:
    // `lost` runs as a posted event when the server reports that the window lost pixels.
    X11WindowFrame(QWindow& window, FramePresenter& fallback, std::function<void()> lost);
    ~X11WindowFrame() override;

    // Whether the calls reach the server directly rather than the fallback.
    bool direct();

    Size size() const override;
    void scrollLeft(std::int32_t columns) override;
    Surface& beginArea(const Rect& area) override;
    void putArea() override;
    void present() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Looks at the window once it exists: whether its pixels are the display's.
    void setUp();

    QWindow& window_;
    FramePresenter& fallback_;
    std::function<void()> lost_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t drawable_ = 0;
    std::uint32_t context_ = 0;
    std::uint8_t depth_ = 0;
    // Bytes of image data one request may carry.
    std::size_t mostImageBytes_ = 0;
    bool setUpDone_ = false;
    bool direct_ = false;
    // The pixels of the area being drawn, and where it goes.
    std::vector<std::uint32_t> areaPixels_;
    Surface area_{0, 0};
    Rect areaAt_;
};

}  // namespace mirenza
