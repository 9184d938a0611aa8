#include "platform/pictures.h"
#include "soak/soak_subjects.h"

namespace mirenza::soak {

DrawnDisplay::DrawnDisplay(std::int32_t screenWidth, std::int32_t screenHeight, std::uint64_t seed)
    : runtime_(screenWidth, screenHeight),
      random_(seed),
      screen_(screenWidth, screenHeight),
      display_(SaverServices{{},
                             {{{0, 0, screenWidth, screenHeight}, this}},
                             runtime_,
                             runtime_,
                             random_,
                             pictures_,
                             sky_.source()},
               kAppearRate) {
    display_.load();
    display_.prepareBackdrop();
}

std::optional<std::string> DrawnDisplay::tick() {
    framesBegun_ = 0;
    framesPresented_ = 0;
    display_.tick();
    if (framesBegun_ != 1 || framesPresented_ != 1) {
        return "the tick began " + std::to_string(framesBegun_) + " and presented " +
               std::to_string(framesPresented_) + " frames";
    }
    if (&display_.frame() != &screen_) {
        return "the display's frame is not the screen's memory";
    }
    return std::nullopt;
}

TickView DrawnDisplay::view(std::int64_t tick) const {
    return TickView{tick, display_.backdrop(), display_.saucer(), display_.state().drawnFrame()};
}

Surface& DrawnDisplay::beginFrame() {
    ++framesBegun_;
    return screen_;
}

void DrawnDisplay::presentFrame() {
    ++framesPresented_;
}

}  // namespace mirenza::soak
