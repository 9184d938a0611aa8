#include "display/init_saucer.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kMaxAppearRate = 80;
constexpr std::int32_t kHiddenSize = 5;

}  // namespace

void initSaucer(SaucerState& saucer, std::int32_t screenWidthPx, std::int32_t screenHeightPx,
                std::int32_t& appearRate) {
    saucer.catHeight = 0;
    saucer.catWidth = 0;
    // Divided in floating point so that a half rounds to even, as every other rounding does.
    saucer.catX = roundToLong(screenWidthPx / 2.0);
    saucer.catY = roundToLong(screenHeightPx / 3.0);

    // A rate the settings cannot produce is not an error: it simply turns the saucer off.
    if (appearRate > kMaxAppearRate || appearRate < 0) {
        appearRate = 0;
    }

    if (appearRate == 0) {
        saucer.catState = kOff;
        return;
    }

    saucer.catState = kHidden;
    saucer.catWidth = kHiddenSize;
    saucer.catHeight = kHiddenSize;
    appearRate = roundToLong(appearRate / 5.0);
}

}  // namespace mirenza
