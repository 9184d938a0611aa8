#include <gtest/gtest.h>

#include <cstdint>

#include "display/display_fixture.h"
#include "display/saver_display.h"

namespace mirenza {
namespace {

using testing::DisplayRig;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Cells of the saucer sheet: pictures in the top row, masks below. Frame f's picture is filled
// with its own colour, split into quadrants so that mirroring shows; its mask is black where
// the saucer stands. Frame 3 covers only the left half of its cell, so the right half of a
// frame-3 saucer must let the sky through.
constexpr std::uint32_t quadrantColour(std::int32_t frame, int quadrant) {
    return 0x100000u * static_cast<std::uint32_t>(frame + 1) + 0x10u * (quadrant + 1);
}

Surface codedSheet() {
    Surface sheet(480, 240, kWhite);
    for (std::int32_t frame = 0; frame < 4; ++frame) {
        const std::int32_t solidWidth = frame == 3 ? 60 : 120;
        for (std::int32_t y = 0; y < 120; ++y) {
            for (std::int32_t x = 0; x < solidWidth; ++x) {
                const int quadrant = (x >= 60 ? 1 : 0) + (y >= 60 ? 2 : 0);
                sheet.setPixel(120 * frame + x, y, quadrantColour(frame, quadrant));
                sheet.setPixel(120 * frame + x, 120 + y, kBlack);
            }
        }
    }
    return sheet;
}

struct Rect {
    std::int32_t left, top, width, height;
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

class ComposeFrame : public ::testing::Test {
protected:
    ComposeFrame() : rig_(320, 240, codedSheet()) {}

    void compose(std::int32_t left, std::int32_t top, std::int32_t frame, std::int32_t width,
                 std::int32_t height) {
        rig_.display.composeFrame(left, top, frame, 120, 120, width, height);
    }

    // The sky that the view shows at the current offset, before any saucer.
    std::uint32_t sky(std::int32_t x, std::int32_t y) const {
        return rig_.display.picWork().pixel(x + rig_.display.backdrop().scrollOffset, y);
    }

    // Every pixel outside the rectangle is the sky.
    ::testing::AssertionResult skyOutside(const Rect& saucer) const {
        const Surface& frame = rig_.display.picBack();
        for (std::int32_t y = 0; y < frame.height(); ++y) {
            for (std::int32_t x = 0; x < frame.width(); ++x) {
                if (!saucer.contains(x, y) && frame.pixel(x, y) != sky(x, y)) {
                    return ::testing::AssertionFailure() << "sky changed at " << x << ", " << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    DisplayRig rig_;
};

TEST_F(ComposeFrame, SizeZeroLeavesTheViewUntouched) {
    compose(100, 50, 1, 0, 0);
    EXPECT_TRUE(skyOutside({0, 0, 0, 0}));
}

TEST_F(ComposeFrame, FullSizeCellIsCopiedOverTheSky) {
    compose(100, 50, 1, 120, 120);
    const Surface& frame = rig_.display.picBack();
    EXPECT_EQ(frame.pixel(100, 50), quadrantColour(1, 0));
    EXPECT_EQ(frame.pixel(219, 50), quadrantColour(1, 1));
    EXPECT_EQ(frame.pixel(100, 169), quadrantColour(1, 2));
    EXPECT_EQ(frame.pixel(219, 169), quadrantColour(1, 3));
    EXPECT_TRUE(skyOutside({100, 50, 120, 120}));
}

TEST_F(ComposeFrame, NegativeSizeDrawsMirroredUpAndLeftOfThePoint) {
    compose(100, 50, 0, -5, -5);
    const Surface& frame = rig_.display.picBack();
    // Mirrored in both directions: the cell's bottom-right corner lands top-left.
    EXPECT_EQ(frame.pixel(95, 45), quadrantColour(0, 3));
    EXPECT_EQ(frame.pixel(99, 45), quadrantColour(0, 2));
    EXPECT_EQ(frame.pixel(95, 49), quadrantColour(0, 1));
    EXPECT_EQ(frame.pixel(99, 49), quadrantColour(0, 0));
    EXPECT_TRUE(skyOutside({95, 45, 5, 5}));
}

TEST_F(ComposeFrame, FrameThreeTakesPictureAndMaskFromTheFourthCells) {
    compose(100, 50, 3, 120, 120);
    const Surface& frame = rig_.display.picBack();
    EXPECT_EQ(frame.pixel(100, 50), quadrantColour(3, 0));
    EXPECT_EQ(frame.pixel(159, 169), quadrantColour(3, 2));
    // White in both rows of the sheet: the sky shows through unchanged.
    EXPECT_TRUE(skyOutside({100, 50, 60, 120}));
}

TEST_F(ComposeFrame, SaucerPartlyOffTheScreenIsClipped) {
    compose(-60, 150, 2, 120, 120);
    const Surface& frame = rig_.display.picBack();
    EXPECT_EQ(frame.pixel(0, 150), quadrantColour(2, 1));
    EXPECT_EQ(frame.pixel(59, 239), quadrantColour(2, 3));
    EXPECT_TRUE(skyOutside({0, 150, 60, 90}));
}

}  // namespace
}  // namespace mirenza
