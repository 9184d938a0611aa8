#include "display/scaled_sky.h"

#include <algorithm>
#include <cstring>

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

ScaledSky::ScaledSky(const Surface& panorama, std::int32_t screenHeight)
    : turnWidth_(skyTurnWidth(screenHeight)),
      height_(screenHeight),
      pixels_(turnWidth_, std::min(screenHeight, kPanoramaHeight)) {
    if (panorama.width() != kPanoramaWidth || panorama.height() != kPanoramaHeight) {
        throw RunTimeError("空の絵の大きさが不正です (sky picture of the wrong size)");
    }
    stretchBlt(pixels_, {0, 0, pixels_.width(), pixels_.height()}, panorama,
               {0, 0, kPanoramaWidth, kPanoramaHeight}, RasterOp::SrcCopy, StretchMode::OrScans);
    if (screenHeight > kPanoramaHeight) {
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
        std::memcpy(target + x, from + column, static_cast<std::size_t>(count) * 4);
        x += count;
    }
}

std::size_t ScaledSky::bytesHeld() const {
    return pixels_.ownedBytes() + rowOf_.size() * sizeof(std::int32_t);
}

}  // namespace mirenza
