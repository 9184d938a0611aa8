#include "display/scaled_sky.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

constexpr std::int32_t kPanoramaWidth = 3072;
constexpr std::int32_t kPanoramaHeight = 768;

// floor(i x from / to) for every i below `to`: the stretch's mapping when it enlarges.
std::vector<std::int32_t> enlargedIndices(std::int32_t to, std::int32_t from) {
    std::vector<std::int32_t> indices(static_cast<std::size_t>(to));
    for (std::int32_t i = 0; i < to; ++i) {
        indices[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::int64_t{i} * from / to);
    }
    return indices;
}

}  // namespace

std::int32_t skyTurnWidth(std::int32_t screenHeight) {
    return checkedMul(kPanoramaWidth / kPanoramaHeight, screenHeight);
}

ScaledSky::ScaledSky(Surface panorama, std::int32_t screenHeight)
    : turnWidth_(skyTurnWidth(screenHeight)), height_(screenHeight), pixels_(std::move(panorama)) {
    if (pixels_.width() != kPanoramaWidth || pixels_.height() != kPanoramaHeight ||
        screenHeight < 0) {
        throw RunTimeError("空の絵の大きさが不正です (sky picture of the wrong size)");
    }
    if (screenHeight < kPanoramaHeight) {
        Surface squeezed(turnWidth_, height_);
        stretchBlt(squeezed, {0, 0, turnWidth_, height_}, pixels_,
                   {0, 0, kPanoramaWidth, kPanoramaHeight}, RasterOp::SrcCopy,
                   StretchMode::OrScans);
        pixels_ = std::move(squeezed);
    } else if (screenHeight > kPanoramaHeight) {
        columnOf_ = enlargedIndices(turnWidth_, kPanoramaWidth);
        rowOf_ = enlargedIndices(height_, kPanoramaHeight);
    }
}

void ScaledSky::drawView(Surface& frame, std::int32_t left) const {
    const std::int32_t rows = std::min(frame.height(), height_);
    const std::int32_t width = frame.width();
    if (turnWidth_ == 0 || width == 0) {
        return;
    }
    left = (left % turnWidth_ + turnWidth_) % turnWidth_;
    std::int32_t previousSource = -1;
    for (std::int32_t y = 0; y < rows; ++y) {
        const std::int32_t source = rowOf_.empty() ? y : rowOf_[static_cast<std::size_t>(y)];
        std::uint32_t* const target = frame.row(y);
        if (source == previousSource) {
            // An enlarged sky shows some panorama rows twice or more: the row just drawn is
            // still in the cache.
            std::memcpy(target, frame.row(y - 1), static_cast<std::size_t>(width) * 4);
        } else {
            drawRow(target, width, left, source);
        }
        previousSource = source;
    }
}

void ScaledSky::drawRow(std::uint32_t* target, std::int32_t width, std::int32_t left,
                        std::int32_t sourceRow) const {
    const std::uint32_t* const from = pixels_.row(sourceRow);
    // One piece up to the end of the turn, then from its start again, as often as the frame
    // is wider than the turn.
    for (std::int32_t x = 0, column = left; x < width; column = 0) {
        const std::int32_t count = std::min(width - x, turnWidth_ - column);
        if (columnOf_.empty()) {
            std::memcpy(target + x, from + column, static_cast<std::size_t>(count) * 4);
        } else {
            const std::int32_t* const columns = columnOf_.data() + column;
            std::uint32_t* const piece = target + x;
            for (std::int32_t k = 0; k < count; ++k) {
                piece[k] = from[columns[k]];
            }
        }
        x += count;
    }
}

std::size_t ScaledSky::bytesHeld() const {
    return pixels_.ownedBytes() + (columnOf_.size() + rowOf_.size()) * sizeof(std::int32_t);
}

}  // namespace mirenza
