// What the preview window puts on the screen, composed by the code both systems' windows use.
#include "preview/composed_preview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace mirenza {
namespace {

// 1440 twips per inch divided by 110 gives about 13.09 twips per pixel, so the picture's size in
// pixels comes out with a fraction.
constexpr float kNotWhole = 1440.0F / 110.0F;  // 110 DPI

// The picture's size on every platform.
constexpr std::int32_t kWidth = 200;
constexpr std::int32_t kHeight = 150;

// Each quadrant has a colour of its own; the outermost columns and rows carry a bit each that
// no other pixel has, so that where they land shows whether the picture reaches every edge.
constexpr std::uint32_t kQuadrants[2][2] = {{0x800000, 0x008000}, {0x000080, 0x404000}};
// Every quadrant colour uses only the 0x80 and 0x40 bits of each byte, and the marks use only the
// 0x01 and 0x02 bits, so ORing a mark in never changes a quadrant's bits and masking with ~marks
// gets the quadrant colour back.
constexpr std::uint32_t kLeftBit = 0x010000;
constexpr std::uint32_t kRightBit = 0x000100;
constexpr std::uint32_t kTopBit = 0x000001;
constexpr std::uint32_t kBottomBit = 0x000002;

// Splits the picture at x 100 and y 75, so the corner pixel (0, 0) holds 0x800000 | 0x010000 |
// 0x000001, and (199, 149) holds 0x404000 | 0x000100 | 0x000002.
Surface markedPicture() {
    Surface picture(kWidth, kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            // The first index picks the row half and the second the column half, so
            // kQuadrants[1][0] is the bottom-left quadrant.
            std::uint32_t colour = kQuadrants[y < kHeight / 2 ? 0 : 1][x < kWidth / 2 ? 0 : 1];
            colour |= x == 0 ? kLeftBit : 0;
            colour |= x == kWidth - 1 ? kRightBit : 0;
            colour |= y == 0 ? kTopBit : 0;
            colour |= y == kHeight - 1 ? kBottomBit : 0;
            picture.setPixel(x, y, colour);
        }
    }
    return picture;
}

TEST(PreviewPicture, ThePictureIsStretchedOverTheWholeWindowNeverCutOrTurned) {
    const struct {
        std::int32_t hostWidth;
        std::int32_t hostHeight;
        float twipsPerPixel;
    } cases[] = {
        {152, 112, 15.0F},      // a settings page's preview
        {152, 112, 12.0F},      // the same at 120 DPI
        {152, 112, kNotWhole},  // a picture size with a fraction
        {240, 90, 15.0F},       // wider than the picture
        {200, 60, 15.0F},       // far from 4:3
        {100, 150, 15.0F},      // taller than wide
        {400, 300, 15.0F},      // larger than the picture
        {7, 5, 15.0F},          // smaller than the marks
    };
    // Built once, because every case composes the same picture and only the host and factor
    // change.
    const Surface picture = markedPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hostWidth << " x " << c.hostHeight << " at "
                                        << c.twipsPerPixel << " twips per pixel");
        // The host always starts at the origin here, and both axes get the same factor.
        const PreviewGeometry geometry =
            previewGeometry({0, 0, c.hostWidth, c.hostHeight}, {c.twipsPerPixel, c.twipsPerPixel});
        const Surface shown = composePreview(picture, geometry);
        // These are assertions, so the pixel loops below never read past the composed surface's
        // edges.
        ASSERT_EQ(shown.width(), c.hostWidth);
        ASSERT_EQ(shown.height(), c.hostHeight);
        const std::int32_t w = shown.width();
        const std::int32_t h = shown.height();
        // Enlarging repeats an edge's pixels over a few columns or rows; shrinking puts them
        // in the last one alone.
        const std::int32_t repeatX = (w + kWidth - 1) / kWidth;
        // Both repeats are ceiling divisions: a 400-wide window gives 2, a 240-wide one gives 2,
        // and 152 or 7 gives 1.
        const std::int32_t repeatY = (h + kHeight - 1) / kHeight;
        // Each pixel's column marks must equal those in row 0 of its column, and its row marks
        // must equal those in column 0 of its row, so every shown column comes from one source
        // column and every row from one source row, which rules out a turned or sheared picture.
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x) {
                const std::uint32_t colour = shown.pixel(x, y);
                SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
                ASSERT_EQ(colour & (kLeftBit | kRightBit),
                          shown.pixel(x, 0) & (kLeftBit | kRightBit));
                ASSERT_EQ(colour & (kTopBit | kBottomBit),
                          shown.pixel(0, y) & (kTopBit | kBottomBit));
            }
        }
        // Counts the marked positions in an unbroken run from `from` in direction `step`, then
        // counts any marked positions after the run ends; for a 400-wide window the left mark
        // should give (2, 0).
        const auto run = [](auto hasMark, std::int32_t from, std::int32_t step, std::int32_t n) {
            std::int32_t length = 0;
            while (length < n && hasMark(from + length * step)) {
                ++length;
            }
            std::int32_t elsewhere = 0;
            for (std::int32_t i = length; i < n; ++i) {
                elsewhere += hasMark(from + i * step) ? 1 : 0;
            }
            return std::pair{length, elsewhere};
        };
        // Reading row 0 stands for every row, because the loop above has already checked that each
        // column's marks are the same all the way down.
        const auto column = [&](std::uint32_t bit) {
            return [&shown, bit](std::int32_t x) { return (shown.pixel(x, 0) & bit) != 0; };
        };
        const auto row = [&](std::uint32_t bit) {
            return [&shown, bit](std::int32_t y) { return (shown.pixel(0, y) & bit) != 0; };
        };
        // The right and bottom runs start at the last column or row and step back with -1, so each
        // run measures how far in from its own edge the mark reaches.
        const struct {
            const char* edge;
            std::pair<std::int32_t, std::int32_t> found;
            std::int32_t repeat;
        } edges[] = {
            {"left", run(column(kLeftBit), 0, 1, w), repeatX},
            {"right", run(column(kRightBit), w - 1, -1, w), repeatX},
            {"top", run(row(kTopBit), 0, 1, h), repeatY},
            {"bottom", run(row(kBottomBit), h - 1, -1, h), repeatY},
        };
        for (const auto& edge : edges) {
            SCOPED_TRACE(edge.edge);
            // A first value of at least 1 shows that the picture reaches this edge of the window,
            // so nothing is cut off there.
            EXPECT_GE(edge.found.first, 1) << "the picture's edge is not at the window's";
            // A run longer than the repeat would mean the edge was stretched more than the scale
            // allows; on a shrink the repeat is 1, so the edge may take up only one column or row.
            EXPECT_LE(edge.found.first, edge.repeat);
            // Any marked position after the run would mean the edge shows a second time inside the
            // window.
            EXPECT_EQ(edge.found.second, 0) << "the picture's edge shows inside the window";
        }
        const std::uint32_t marks = kLeftBit | kRightBit | kTopBit | kBottomBit;
        // Windows under 8 pixels on a side, like the 7 x 5 case, skip the quadrant samples; ~marks
        // strips any edge bits before each comparison.
        if (w >= 8 && h >= 8) {
            EXPECT_EQ(shown.pixel(w / 4, h / 4) & ~marks, kQuadrants[0][0]);
            EXPECT_EQ(shown.pixel(3 * w / 4, h / 4) & ~marks, kQuadrants[0][1]);
            EXPECT_EQ(shown.pixel(w / 4, 3 * h / 4) & ~marks, kQuadrants[1][0]);
            EXPECT_EQ(shown.pixel(3 * w / 4, 3 * h / 4) & ~marks, kQuadrants[1][1]);
        }
    }
}

TEST(PreviewPicture, AWindowOfThePicturesSizeShowsItPixelForPixelAndTwiceItsSizeRepeatsEach) {
    // Each pixel gets its own value from 1 to 30000 (y * 200 + x + 1), so a pixel taken from the
    // wrong place cannot go unnoticed.
    Surface picture(kWidth, kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            picture.setPixel(x, y, static_cast<std::uint32_t>(y * kWidth + x + 1));
        }
    }
    const Surface same = composePreview(picture, previewGeometry({0, 0, 200, 150}, {15.0F, 15.0F}));
    const Surface twice =
        composePreview(picture, previewGeometry({0, 0, 400, 300}, {15.0F, 15.0F}));
    ASSERT_EQ(same.width(), kWidth);
    ASSERT_EQ(twice.width(), 2 * kWidth);
    // In the doubled window each source pixel must fill a 2 x 2 block; for example (3, 5) must
    // show the source's (1, 2).
    for (std::int32_t y = 0; y < 2 * kHeight; ++y) {
        for (std::int32_t x = 0; x < 2 * kWidth; ++x) {
            ASSERT_EQ(twice.pixel(x, y), picture.pixel(x / 2, y / 2)) << "at " << x << ", " << y;
            if (x < kWidth && y < kHeight) {
                ASSERT_EQ(same.pixel(x, y), picture.pixel(x, y)) << "at " << x << ", " << y;
            }
        }
    }
}

// The picture is a night sky: a smaller window keeps its one-pixel stars.
TEST(PreviewPicture, AOnePixelStarSurvivesASmallerWindow) {
    // Each size is narrower or shorter than the 200 x 150 picture, so every case shrinks at least
    // one axis.
    const std::int32_t sizes[][2] = {{152, 112}, {100, 75}, {200, 60}, {40, 30}};
    // The star columns include both outermost columns, 0 and 199, so a shrink that drops an edge
    // column would lose the star.
    for (std::int32_t starX : {0, 57, 101, 199}) {
        Surface sky(kWidth, kHeight);
        sky.setPixel(starX, 77, 0xFFFFFF);
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message()
                         << "star at x " << starX << " in " << size[0] << " x " << size[1]);
            const Surface shown =
                composePreview(sky, previewGeometry({0, 0, size[0], size[1]}, {15.0F, 15.0F}));
            int stars = 0;
            for (std::int32_t y = 0; y < shown.height(); ++y) {
                for (std::int32_t x = 0; x < shown.width(); ++x) {
                    // Only exact white counts, so a star that is lost, shown twice or blended into
                    // a grey makes the count differ from 1.
                    stars += shown.pixel(x, y) == 0xFFFFFF ? 1 : 0;
                }
            }
            EXPECT_EQ(stars, 1);
        }
    }
}

TEST(PreviewPicture, AHostWithoutAreaShowsNothing) {
    // An empty Rect gives a host of zero size, and composing for it must give a 0 x 0 surface.
    const Surface shown = composePreview(markedPicture(), previewGeometry({}, {15.0F, 15.0F}));
    EXPECT_EQ(shown.width(), 0);
    EXPECT_EQ(shown.height(), 0);
}

}  // namespace
}  // namespace mirenza
