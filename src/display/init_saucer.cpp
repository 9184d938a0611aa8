#include "display/init_saucer.h"

#include "display/saucer_appearance.h"
#include "platform/checked_math.h"

namespace mirenza {

std::int32_t initSaucer(SaucerState& saucer, std::int32_t screenWidth, std::int32_t screenHeight,
                        std::int32_t appearRate) {
    saucer.height = 0;
    saucer.width = 0;
    // Divided in floating point so that a half rounds to even, as every other rounding does.
    saucer.x = roundToLong(screenWidth / 2.0);
    saucer.y = roundToLong(screenHeight / 3.0);

    const std::int32_t rate = effectiveAppearRate(appearRate);
    if (rate == 0) {
        saucer.phase = SaucerPhase::Off;
        return 0;
    }
    saucer.phase = SaucerPhase::Hidden;
    saucer.width = kSaucerSmallestSize;
    saucer.height = kSaucerSmallestSize;
    return roundToLong(rate / 5.0);
}

}  // namespace mirenza
