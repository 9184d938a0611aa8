#pragma once

#include <cstdint>
#include <cstring>

#include "display/display_services.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace mirenza {

// A window without a screen: what it shows is a frame in memory, which the display changes
// through the same calls as a real window's. Its areas are drawn straight into the frame.
class MemoryFrame : public FramePresenter {
public:
    MemoryFrame(std::int32_t width, std::int32_t height) : frame_(width, height) {}

    Size size() const override { return {frame_.width(), frame_.height()}; }
    void scrollLeft(std::int32_t columns) override {
        ++scrolls_;
        const std::int32_t kept = frame_.width() - columns;
        for (std::int32_t y = 0; y < frame_.height(); ++y) {
            std::memmove(frame_.row(y), frame_.row(y) + columns, static_cast<std::size_t>(kept) * 4);
        }
    }
    Surface& beginArea(const Rect& area) override {
        area_ = Surface::borrow(frame_.row(area.top) + area.left, area.width, area.height,
                                frame_.stride());
        pixelsPut_ += std::int64_t{area.width} * area.height;
        return area_;
    }
    void putArea() override {}
    void present() override { ++presented_; }

    // What the window shows.
    const Surface& frame() const { return frame_; }
    int presented() const { return presented_; }
    int scrolls() const { return scrolls_; }
    // The pixels drawn in areas since the start.
    std::int64_t pixelsPut() const { return pixelsPut_; }

private:
    Surface frame_;
    Surface area_{0, 0};
    int presented_ = 0;
    int scrolls_ = 0;
    std::int64_t pixelsPut_ = 0;
};

}  // namespace mirenza
