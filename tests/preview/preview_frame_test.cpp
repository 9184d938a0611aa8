// The preview's picture is drawn at the size it covers, and again only when that size changes.
#include "preview/preview_frame.h"

#include <gtest/gtest.h>

#include "preview/composed_preview.h"
#include "sky/built_in_catalogue.h"
#include "sky/preview_picture.h"
#include "sky/sky_fixture.h"

namespace mirenza {
namespace {

// Counts each text draw and still draws through the fixture's box renderer, so the pixels stay
// real while the count shows whether the picture was drawn again.
class CountingText : public fixtures::BoxTextRenderer {
public:
    void draw(Surface& target, SkyPixel origin, std::string_view text, const TextStyle& style,
              std::uint32_t colour) const override {
        ++drawn;
        BoxTextRenderer::draw(target, origin, text, style, colour);
    }
    // Mutable, because draw is const but still has to count.
    mutable int drawn = 0;
};

TEST(PreviewFrame, DrawsThePictureAtTheSizeItCoversAndAgainOnlyWhenThatChanges) {
    CountingText text;
    PreviewFrame frame(text, "en");
    const PreviewGeometry small = previewGeometry({0, 0, 101, 76}, {10.0F, 10.0F});
    // A reference to the frame's own surface; it is read below before the next compose.
    const Surface& shown = frame.compose(small);
    const int drawnForSmall = text.drawn;
    ASSERT_GT(drawnForSmall, 0);
    // The expected picture is drawn straight at the host's 101 x 76 pixels and composed with the
    // same geometry, so the frame must match it pixel for pixel.
    const Surface expected =
        composePreview(drawPreviewPicture(builtInCatalogue(), text, "en", 101, 76), small);
    ASSERT_EQ(shown.width(), expected.width());
    ASSERT_EQ(shown.height(), expected.height());
    for (std::int32_t y = 0; y < shown.height(); ++y) {
        for (std::int32_t x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
        }
    }

    // Reset, so that only the compose calls below are counted.
    text.drawn = 0;
    frame.compose(small);
    EXPECT_EQ(text.drawn, 0) << "the same size draws the picture again";
    frame.compose(previewGeometry({0, 0, 152, 112}, {15.0F, 15.0F}));
    EXPECT_GT(text.drawn, 0) << "a new size keeps the old picture";
    EXPECT_EQ(frame.shown().width(), 152);
}

}  // namespace
}  // namespace mirenza
