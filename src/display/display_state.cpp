#include "display/display_state.h"

#include "display/init_saucer.h"
#include "display/saucer_behaviour.h"
#include "display/sky_view.h"
#include "platform/checked_math.h"

namespace mirenza {

DisplayState::DisplayState(std::int32_t screenWidth, std::int32_t screenHeight,
                           std::int32_t appearRate)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      turnWidth_(skyTurnWidth(screenHeight)),
      saucerCourse_(screenWidth, screenHeight) {
    appearThreshold_ =
        initSaucer(saucer_, saucerCourse_.width(), saucerCourse_.height(), appearRate);
}

void DisplayState::tick(RandomGenerator& random) {
    stepSaucer(saucer_, appearThreshold_, saucerCourse_.width(), saucerCourse_.height(), random);
    drawnFrame_ = saucer_.frame;
    saucer_.frame = checkedAdd(saucer_.frame, 1);

    backdrop_.scrollOffset = checkedAdd(backdrop_.scrollOffset, 1);
    if (backdrop_.scrollOffset >= turnWidth_) {
        backdrop_.scrollOffset = 0;
    }
}

}  // namespace mirenza
