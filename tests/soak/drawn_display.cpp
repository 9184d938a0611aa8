#include "platform/pictures.h"
#include "soak/soak_subjects.h"

namespace mirenza::soak {

DrawnDisplay::DrawnDisplay(std::int32_t screenWidth, std::int32_t screenHeight, std::uint64_t seed)
    : runtime_(screenWidth, screenHeight),
      random_(seed),
      display_(SaverServices{runtime_, runtime_, runtime_, random_.source(), runtime_, *this},
               SaverPictures{loadPicture(Picture::StarSky), loadPicture(Picture::ConstellationSky),
                             loadPicture(Picture::SaucerSheet)},
               kAppearRate) {
    display_.load();
    display_.prepareBackdrop();
}

std::optional<std::string> DrawnDisplay::tick() {
    random_.nextTick();
    framesThisTick_ = 0;
    display_.tick();
    if (framesThisTick_ != 1) {
        return "the tick presented " + std::to_string(framesThisTick_) + " frames";
    }
    if (foreignSurface_) {
        return "a frame was presented on a surface other than the display's frame";
    }
    return std::nullopt;
}

TickView DrawnDisplay::view(std::int64_t tick) const {
    return TickView{tick, display_.backdrop(), display_.saucer(), display_.state().drawnFrame()};
}

void DrawnDisplay::presentFrame(const Surface& frame) {
    ++framesThisTick_;
    foreignSurface_ = foreignSurface_ || &frame != &display_.frame();
}

}  // namespace mirenza::soak
