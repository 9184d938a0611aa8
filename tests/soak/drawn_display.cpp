/*
 * Drives the real display, with its pictures, over a screenless runtime for the soak. The
 * constructor loads the display and prepares its backdrop before any tick. tick fails unless the
 * display presented exactly one frame. view copies out the backdrop, the saucer and the frame it
 * drew.
 */
#include "platform/pictures.h"
#include "soak/soak_subjects.h"

namespace mirenza::soak {

DrawnDisplay::DrawnDisplay(std::int32_t screenWidth, std::int32_t screenHeight, std::uint64_t seed)
    : runtime_(screenWidth, screenHeight),
      random_(seed),
      display_(runtime_.services(random_, pictures_, sky_.source()), kAppearRate) {
    display_.load();
    display_.prepareBackdrop();
}

std::optional<std::string> DrawnDisplay::tick() {
    // Counting presented frames before and after the tick shows a tick that presents none, or more
    // than one.
    const int presentedBefore = runtime_.framesPresented();
    display_.tick();
    const int presented = runtime_.framesPresented() - presentedBefore;
    if (presented != 1) {
        return "the tick presented " + std::to_string(presented) + " frames";
    }
    return std::nullopt;
}

TickView DrawnDisplay::view(std::int64_t tick) const {
    return TickView{tick, display_.backdrop(), display_.saucer(), display_.state().drawnFrame()};
}

}  // namespace mirenza::soak
