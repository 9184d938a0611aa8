/*
 * Builds, once, a coverage picture of the saucer for each course size from 5 to 125 in steps of
 * 10, scaled to screen pixels by the course, and blends them over the sky. cellsOf turns the large
 * sheet into per-frame coverage cells and finds the rows where the frames differ. addSprite
 * resamples each size into the shared pixels_ buffer. draw and box pick the same nearest sprite,
 * so the box covers every pixel that draw changes.
 */
#include "display/scaled_saucer.h"

#include <algorithm>

#include "display/coverage_picture.h"
#include "display/saucer_state.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace mirenza {

ScaledSaucer::ScaledSaucer(const PictureSource& pictures, const SaucerCourse& course)
    : course_(course) {
    const Cells cells = cellsOf(pictures.load(Picture::LargeSaucerSheet));
    for (std::int32_t size = kSaucerSmallestSize; size <= kSaucerLargestSize;
         size += kSaucerSizeStep) {
        addSprite(cells, course.toScreen(size));
    }
    pixels_.shrink_to_fit();
}

ScaledSaucer::Cells ScaledSaucer::cellsOf(const Surface& sheet) {
    Cells cells;
    cells.side = sheet.height() / 2;
    const auto side = static_cast<std::size_t>(cells.side);
    // The sheet must be exactly four cells wide and two cells high. An odd height fails: 241 rows
    // give a side of 120, and 2 × 120 ≠ 241.
    if (cells.side <= 0 || sheet.width() != static_cast<std::int32_t>(kFrames * side) ||
        sheet.height() != 2 * cells.side) {
        throw RunTimeError(RunTimeFault::SaucerSheetMalformed);
    }
    // The mask's black is the share of a pixel that the saucer covers; the picture holds the
    // saucer as it shows over black, its colour already premultiplied by that share.
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        std::vector<std::uint32_t>& pixels = cells.frames[frame];
        pixels.reserve(side * side);
        for (std::int32_t y = 0; y < cells.side; ++y) {
            const std::uint32_t* colours = sheet.row(y) + frame * side;
            const std::uint32_t* mask = sheet.row(cells.side + y) + frame * side;
            for (std::size_t x = 0; x < side; ++x) {
                // Coverage is 255 minus the mask's low byte and goes in the top byte. Each colour
                // channel is capped at the coverage. A mask byte of 0x40 gives 191, and a channel
                // of 255 then becomes 191.
                const std::uint32_t coverage = 255 - (mask[x] & 0xFF);
                std::uint32_t pixel = coverage << 24;
                for (int shift = 0; shift < 24; shift += 8) {
                    pixel |= std::min((colours[x] >> shift) & 0xFF, coverage) << shift;
                }
                pixels.push_back(pixel);
            }
        }
    }
    // The band starts empty at the bottom and widens to every row where a later frame differs from
    // frame 0. If no row differs, bandTop stays side and bandEnd stays 0, and the min below turns
    // that into the empty range 0 to 0.
    cells.bandTop = cells.side;
    for (std::int32_t y = 0; y < cells.side; ++y) {
        const auto row = cells.frames[0].begin() + static_cast<std::ptrdiff_t>(y * side);
        for (std::size_t frame = 1; frame < kFrames; ++frame) {
            if (!std::equal(row, row + static_cast<std::ptrdiff_t>(side),
                            cells.frames[frame].begin() + static_cast<std::ptrdiff_t>(y * side))) {
                cells.bandTop = std::min(cells.bandTop, y);
                cells.bandEnd = y + 1;
            }
        }
    }
    cells.bandTop = std::min(cells.bandTop, cells.bandEnd);
    return cells;
}

void ScaledSaucer::addSprite(const Cells& cells, std::int32_t side) {
    Sprite sprite;
    sprite.side = side;
    const auto wide = static_cast<std::size_t>(side);
    std::vector<std::uint32_t> first(wide * wide);
    resampleCoverage(cells.frames[0], cells.side, side, 0, side, first);

    const auto covers = [](std::uint32_t pixel) { return pixel != 0; };
    // These are the rows with any covered pixel. A sprite with none ends as the empty range 0 to
    // 0, as with the band.
    sprite.firstRow = side;
    for (std::int32_t y = 0; y < side; ++y) {
        const auto row = first.begin() + static_cast<std::ptrdiff_t>(y * wide);
        if (std::any_of(row, row + side, covers)) {
            sprite.firstRow = std::min(sprite.firstRow, y);
            sprite.endRow = y + 1;
        }
    }
    sprite.firstRow = std::min(sprite.firstRow, sprite.endRow);
    // The rows that read any row of the cells' band; outside them every frame is the first.
    const std::int64_t bandTop = std::int64_t{cells.bandTop} * side / cells.side;
    const std::int64_t bandEnd = (std::int64_t{cells.bandEnd} * side + cells.side - 1) / cells.side;
    sprite.bandTop = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(bandTop, sprite.firstRow, sprite.endRow));
    sprite.bandEnd =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(bandEnd, sprite.bandTop, sprite.endRow));

    sprite.start[0] = pixels_.size();
    pixels_.insert(pixels_.end(),
                   first.begin() + static_cast<std::ptrdiff_t>(sprite.firstRow * wide),
                   first.begin() + static_cast<std::ptrdiff_t>(sprite.endRow * wide));
    const std::size_t bandPixels = static_cast<std::size_t>(sprite.bandEnd - sprite.bandTop) * wide;
    for (std::size_t frame = 1; frame < kFrames; ++frame) {
        sprite.start[frame] = pixels_.size();
        // The buffer grows by the band first, and the frame is resampled straight into that new
        // tail.
        pixels_.resize(pixels_.size() + bandPixels);
        resampleCoverage(cells.frames[frame], cells.side, side, sprite.bandTop, sprite.bandEnd,
                         std::span(pixels_).subspan(sprite.start[frame]));
    }
    sprites_.push_back(sprite);
}

const ScaledSaucer::Sprite& ScaledSaucer::spriteOfSize(std::int32_t onCourse) const {
    // Taken in 64 bits, so negating the most negative width cannot overflow.
    const std::int64_t size = onCourse < 0 ? -std::int64_t{onCourse} : onCourse;
    // Gives the index of the nearest course size, with ties going up. A size of 20 gives (20 - 5 +
    // 5) / 10 = 2, which is size 25. Sizes past either end are clamped to the first or last
    // sprite.
    const std::int64_t nearest =
        (size - kSaucerSmallestSize + kSaucerSizeStep / 2) / kSaucerSizeStep;
    return sprites_[static_cast<std::size_t>(
        std::clamp<std::int64_t>(nearest, 0, static_cast<std::int64_t>(sprites_.size()) - 1))];
}

const std::uint32_t* ScaledSaucer::spriteRow(const Sprite& sprite, std::int32_t frame,
                                             std::int32_t y) const {
    const auto side = static_cast<std::size_t>(sprite.side);
    // Rows must lie between firstRow and endRow. Frames 1 to 3 read their own band inside it, and
    // frame 0's rows everywhere else.
    if (frame != 0 && y >= sprite.bandTop && y < sprite.bandEnd) {
        return pixels_.data() + sprite.start[static_cast<std::size_t>(frame)] +
               static_cast<std::size_t>(y - sprite.bandTop) * side;
    }
    return pixels_.data() + sprite.start[0] + static_cast<std::size_t>(y - sprite.firstRow) * side;
}

Rect ScaledSaucer::box(const Rect& onCourse) const {
    if (onCourse.width == 0 || onCourse.height == 0) {
        return {};
    }
    const std::int32_t side = spriteOfSize(onCourse.width).side;
    // A negative width or height puts the square side pixels left of or above the corner. Only the
    // width's magnitude picks the size.
    return {checkedSub(course_.toScreen(onCourse.left), onCourse.width < 0 ? side : 0),
            checkedSub(course_.toScreen(onCourse.top), onCourse.height < 0 ? side : 0), side, side};
}

void ScaledSaucer::draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame,
                        Point at) const {
    if (onCourse.width == 0 || onCourse.height == 0 || spriteFrame < 0 ||
        spriteFrame >= static_cast<std::int32_t>(kFrames)) {
        return;
    }
    const Sprite& sprite = spriteOfSize(onCourse.width);
    const std::int64_t side = sprite.side;
    const bool mirrored = onCourse.width < 0;
    const bool upsideDown = onCourse.height < 0;
    // The sprite's corner in the target surface's pixels, where the surface's top-left is pixel
    // `at` of the screen.
    const std::int64_t left =
        std::int64_t{course_.toScreen(onCourse.left)} - at.x - (mirrored ? side : 0);
    const std::int64_t top =
        std::int64_t{course_.toScreen(onCourse.top)} - at.y - (upsideDown ? side : 0);
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t endColumn = std::min<std::int64_t>(side, frame.width() - left);
    const std::int64_t endRow = std::min<std::int64_t>(side, frame.height() - top);
    for (std::int64_t y = std::max<std::int64_t>(0, -top); y < endRow; ++y) {
        // Reading rows bottom-up and columns right to left draws the sprite upside down or
        // mirrored.
        const auto row = static_cast<std::int32_t>(upsideDown ? side - 1 - y : y);
        if (row < sprite.firstRow || row >= sprite.endRow) {
            continue;
        }
        const std::uint32_t* from = spriteRow(sprite, spriteFrame, row);
        std::uint32_t* to = frame.row(static_cast<std::int32_t>(top + y));
        for (std::int64_t x = firstColumn; x < endColumn; ++x) {
            const std::uint32_t pixel = from[mirrored ? side - 1 - x : x];
            const std::uint32_t coverage = pixel >> 24;
            std::uint32_t& sky = to[left + x];
            // Full coverage replaces the sky with the premultiplied colour, zero coverage leaves
            // the sky as it is, and anything between is blended over it.
            if (coverage == 255) {
                sky = pixel & 0xFFFFFF;
            } else if (coverage != 0) {
                sky = blendOver(pixel, sky);
            }
        }
    }
}

}  // namespace mirenza
