#include "display/display_state.h"

#include "display/init_saucer.h"
#include "display/saucer_behaviour.h"
#include "platform/checked_math.h"

namespace mirenza {

DisplayState::DisplayState(std::int32_t screenWidth, std::int32_t screenHeight,
                           std::int32_t appearRate)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {
    appearThreshold_ = initSaucer(saucer_, screenWidth, screenHeight, appearRate);
}

bool DisplayState::tick(RandomGenerator& random) {
    stepSaucer(saucer_, appearThreshold_, screenWidth_, screenHeight_, random);
    drawnFrame_ = saucer_.frame;
    saucer_.frame = checkedAdd(saucer_.frame, 1);

    backdrop_.scrollOffset = checkedAdd(backdrop_.scrollOffset, 1);
    // After a screen width the view stands where the next phase begins, so changing phase
    // there keeps the sky moving by one pixel and the view inside the phase.
    if (backdrop_.scrollOffset < screenWidth_) {
        return false;
    }
    backdrop_.scrollOffset = 0;
    backdrop_.panoramaPhase = backdrop_.panoramaPhase % 3 + 1;
    return true;
}

}  // namespace mirenza
