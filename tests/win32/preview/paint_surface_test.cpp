// Putting a surface on a device context: 1:1, rows from the top, only the surface's own pixels.
#include "win32/paint_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirenza {
namespace {

constexpr std::uint32_t kUntouched = 0x123456;
constexpr std::uint32_t kPadding = 0xFF00FF;

// A device context over a top-down 32-bit bitmap whose pixels the test reads.
class BitmapTarget {
public:
    BitmapTarget(int width, int height) : width_(width) {
        const BITMAPINFO info = topDownBitmapInfo(width, height);
        void* bits = nullptr;
        bitmap_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc_ = ::CreateCompatibleDC(nullptr);
        previous_ = ::SelectObject(dc_, bitmap_);
        pixels_ = static_cast<std::uint32_t*>(bits);
        std::fill(pixels_, pixels_ + width * height, kUntouched);
    }
    ~BitmapTarget() {
        ::SelectObject(dc_, previous_);
        ::DeleteDC(dc_);
        ::DeleteObject(bitmap_);
    }
    BitmapTarget(const BitmapTarget&) = delete;
    BitmapTarget& operator=(const BitmapTarget&) = delete;

    bool valid() const { return pixels_ != nullptr && dc_ != nullptr; }
    HDC dc() const { return dc_; }
    std::uint32_t pixel(int x, int y) {
        ::GdiFlush();
        return pixels_[y * width_ + x] & 0xFFFFFF;
    }

private:
    int width_;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
};

TEST(PaintSurface, PutsEachPixelInItsPlaceFromTheTopLeftAndNothingBeyond) {
    constexpr int kTargetWidth = 6;
    constexpr int kTargetHeight = 4;
    // Rows packed, and rows with padding at their end, as a window's backing store may lend
    // them: the padding must not show.
    for (const std::int32_t stride : {3, 5}) {
        SCOPED_TRACE(testing::Message() << "stride " << stride);
        std::vector<std::uint32_t> memory(static_cast<std::size_t>(stride) * 3, kPadding);
        Surface surface = Surface::borrow(memory.data(), 3, 3, stride);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                surface.setPixel(x, y, static_cast<std::uint32_t>(0x100000 * (y + 1) + x + 1));
            }
        }
        BitmapTarget target(kTargetWidth, kTargetHeight);
        ASSERT_TRUE(target.valid());
        paintSurface(target.dc(), surface);
        for (int y = 0; y < kTargetHeight; ++y) {
            for (int x = 0; x < kTargetWidth; ++x) {
                const std::uint32_t expected = x < 3 && y < 3 ? surface.pixel(x, y) : kUntouched;
                EXPECT_EQ(target.pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(PaintSurface, AnEmptySurfacePaintsNothing) {
    BitmapTarget target(2, 2);
    ASSERT_TRUE(target.valid());
    paintSurface(target.dc(), Surface(0, 0));
    EXPECT_EQ(target.pixel(0, 0), kUntouched);
    EXPECT_EQ(target.pixel(1, 1), kUntouched);
}

}  // namespace
}  // namespace mirenza
