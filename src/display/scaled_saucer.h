#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/saucer_drawing.h"

namespace mirenza {

// The saucer of a screen taller than 768 rows, at the sky's scale. The large sheet, drawn four
// times finer than the sprite sheet, is resampled by area once to every size the saucer takes on
// its course, shown H / 768 times larger: each size comes straight from the finer drawing, so it
// is sharp and its outline smooth. A size is kept as a coverage picture (see coverage_picture.h)
// and blended over the sky. The frames differ only in the band of the lights, so beside the
// whole first frame only that band of the other three is kept.
class ScaledSaucer final : public SaucerDrawing {
public:
    ScaledSaucer(const PictureSource& pictures, const SaucerCourse& course);

    // The saucer is square: its size is the width's; the height's sign mirrors it upside down.
    // A size the course never gives it is drawn at the nearest one it does.
    void draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
              Point at) const override;
    Rect box(const Rect& onCourse) const override;
    std::size_t bytesHeld() const override { return pixels_.size() * sizeof(std::uint32_t); }

private:
    static constexpr std::size_t kFrames = 4;

    // One size: its side in screen pixels, the rows the saucer covers any of, and the rows in
    // which the frames may differ.
    struct Sprite {
        std::int32_t side = 0;
        std::int32_t firstRow = 0, endRow = 0;
        std::int32_t bandTop = 0, bandEnd = 0;
        // Where the rows of frame 0 (from firstRow on) and the band of frames 1 to 3 begin.
        std::array<std::size_t, kFrames> start{};
    };
    // The frames of the large sheet as coverage pictures, and the rows in which they differ.
    struct Cells {
        std::int32_t side = 0;
        std::array<std::vector<std::uint32_t>, kFrames> frames;
        std::int32_t bandTop = 0, bandEnd = 0;
    };

    static Cells cellsOf(const Surface& sheet);
    void addSprite(const Cells& cells, std::int32_t side);
    const Sprite& spriteOfSize(std::int32_t onCourse) const;
    const std::uint32_t* spriteRow(const Sprite& sprite, std::int32_t frame, std::int32_t y) const;

    SaucerCourse course_;
    // From the smallest size of the course to the largest.
    std::vector<Sprite> sprites_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace mirenza
