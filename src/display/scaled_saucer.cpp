#include "display/scaled_saucer.h"

#include <algorithm>

#include "display/saucer_state.h"
#include "platform/area_reduction.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

constexpr std::int32_t kFrames = 4;

std::uint32_t channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// A sprite pixel over a sky pixel: the saucer's premultiplied colour, plus the sky by the share
// of the pixel that the saucer leaves bare, rounded to nearest. A premultiplied channel never
// exceeds the coverage, so no channel carries into the next.
std::uint32_t blendOver(std::uint32_t sprite, std::uint32_t sky) {
    const std::uint32_t bare = 255 - (sprite >> 24);
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t scaled = channel(sky, shift) * bare + 128;
        blended |= (channel(sprite, shift) + ((scaled + (scaled >> 8)) >> 8)) << shift;
    }
    return blended;
}

}  // namespace

ScaledSaucer::ScaledSaucer(const PictureSource& pictures, const SaucerCourse& course)
    : course_(course) {
    const Surface sheet = pictures.load(Picture::LargeSaucerSheet);
    const std::int32_t cell = sheet.height() / 2;
    if (cell <= 0 || sheet.width() != kFrames * cell || sheet.height() != 2 * cell) {
        throw RunTimeError(
            "円盤の絵の大きさが不正です (the large saucer sheet is not 4 x 2 cells)");
    }
    // The largest size straight from the sheet, every smaller one from the largest: the cells
    // line up, since each reduction scales the whole row of them alike, and the smaller sizes
    // cost a fraction of reducing the sheet again.
    const std::int32_t largest = course.toScreen(kSaucerLargestSize);
    const Surface largestPictures =
        reduceByArea(sheet, {0, 0, kFrames * cell, cell}, kFrames * largest, largest);
    const Surface largestMask = reduceByArea(sheet, {0, cell, cell, cell}, largest, largest);
    for (std::int32_t size = kSaucerSmallestSize; size < kSaucerLargestSize;
         size += kSaucerSizeStep) {
        const std::int32_t side = course.toScreen(size);
        addSprite(
            reduceByArea(largestPictures, {0, 0, kFrames * largest, largest}, kFrames * side, side),
            reduceByArea(largestMask, {0, 0, largest, largest}, side, side));
    }
    addSprite(largestPictures, largestMask);
    pixels_.shrink_to_fit();
}

void ScaledSaucer::addSprite(const Surface& pictures, const Surface& mask) {
    Sprite sprite;
    sprite.side = mask.width();
    const auto side = static_cast<std::size_t>(sprite.side);
    // The four frames side by side, each pixel its coverage over its premultiplied colour.
    std::vector<std::uint32_t> frames(kFrames * side * side);
    for (std::int32_t y = 0; y < sprite.side; ++y) {
        for (std::size_t x = 0; x < kFrames * side; ++x) {
            const std::uint32_t coverage = 255 - channel(mask.row(y)[x % side], 0);
            std::uint32_t pixel = coverage << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                pixel |= std::min(channel(pictures.row(y)[x], shift), coverage) << shift;
            }
            frames[static_cast<std::size_t>(y) * kFrames * side + x] = pixel;
        }
    }
    const auto frameRow = [&](std::int32_t frame, std::int32_t y) {
        return frames.begin() +
               static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * kFrames + frame) * side);
    };
    const auto covers = [](std::uint32_t pixel) { return pixel != 0; };

    sprite.firstRow = sprite.side;
    for (std::int32_t y = 0; y < sprite.side; ++y) {
        if (std::any_of(frameRow(0, y), frameRow(1, y), covers)) {
            sprite.firstRow = std::min(sprite.firstRow, y);
            sprite.endRow = y + 1;
        }
        // The frames differ in colour only where the saucer is, so the band lies among the rows
        // it covers.
        if (!std::equal(frameRow(0, y), frameRow(1, y), frameRow(1, y)) ||
            !std::equal(frameRow(0, y), frameRow(1, y), frameRow(2, y)) ||
            !std::equal(frameRow(0, y), frameRow(1, y), frameRow(3, y))) {
            sprite.bandTop = sprite.bandEnd == 0 ? y : sprite.bandTop;
            sprite.bandEnd = y + 1;
        }
    }
    sprite.firstRow = std::min(sprite.firstRow, sprite.endRow);
    if (sprite.bandEnd == 0) {
        sprite.bandTop = sprite.bandEnd = sprite.firstRow;
    }

    for (std::int32_t frame = 0; frame < kFrames; ++frame) {
        sprite.start[static_cast<std::size_t>(frame)] = pixels_.size();
        const std::int32_t top = frame == 0 ? sprite.firstRow : sprite.bandTop;
        const std::int32_t end = frame == 0 ? sprite.endRow : sprite.bandEnd;
        for (std::int32_t y = top; y < end; ++y) {
            pixels_.insert(pixels_.end(), frameRow(frame, y), frameRow(frame, y) + sprite.side);
        }
    }
    sprites_.push_back(sprite);
}

const ScaledSaucer::Sprite& ScaledSaucer::spriteOfSize(std::int32_t onCourse) const {
    const std::int64_t size = onCourse < 0 ? -std::int64_t{onCourse} : onCourse;
    const std::int64_t nearest =
        (size - kSaucerSmallestSize + kSaucerSizeStep / 2) / kSaucerSizeStep;
    return sprites_[static_cast<std::size_t>(
        std::clamp<std::int64_t>(nearest, 0, static_cast<std::int64_t>(sprites_.size()) - 1))];
}

const std::uint32_t* ScaledSaucer::spriteRow(const Sprite& sprite, std::int32_t frame,
                                             std::int32_t y) const {
    const auto side = static_cast<std::size_t>(sprite.side);
    if (frame != 0 && y >= sprite.bandTop && y < sprite.bandEnd) {
        return pixels_.data() + sprite.start[static_cast<std::size_t>(frame)] +
               static_cast<std::size_t>(y - sprite.bandTop) * side;
    }
    return pixels_.data() + sprite.start[0] + static_cast<std::size_t>(y - sprite.firstRow) * side;
}

void ScaledSaucer::draw(Surface& frame, const Rect& onCourse, std::int32_t spriteFrame) const {
    if (onCourse.width == 0 || onCourse.height == 0 || spriteFrame < 0 || spriteFrame >= kFrames) {
        return;
    }
    const Sprite& sprite = spriteOfSize(onCourse.width);
    const std::int64_t side = sprite.side;
    const bool mirrored = onCourse.width < 0;
    const bool upsideDown = onCourse.height < 0;
    const std::int64_t left = course_.toScreen(onCourse.left) - (mirrored ? side : 0);
    const std::int64_t top = course_.toScreen(onCourse.top) - (upsideDown ? side : 0);
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t endColumn = std::min<std::int64_t>(side, frame.width() - left);
    const std::int64_t endRow = std::min<std::int64_t>(side, frame.height() - top);
    for (std::int64_t y = std::max<std::int64_t>(0, -top); y < endRow; ++y) {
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
            if (coverage == 255) {
                sky = pixel & 0xFFFFFF;
            } else if (coverage != 0) {
                sky = blendOver(pixel, sky);
            }
        }
    }
}

}  // namespace mirenza
