#include "platform/pictures.h"
#include "soak/soak_subjects.h"

namespace mirenza::soak {

namespace {

bool sameState(const BackdropState& a, const BackdropState& b) {
    return a.scrollTick == b.scrollTick && a.scrollOffset == b.scrollOffset &&
           a.panoramaPhase == b.panoramaPhase && a.showConstellations == b.showConstellations;
}

bool sameState(const SaucerState& a, const SaucerState& b) {
    return a.catX == b.catX && a.catY == b.catY && a.catWidth == b.catWidth &&
           a.catHeight == b.catHeight && a.catFrame == b.catFrame && a.catState == b.catState;
}

}  // namespace

DrawnDisplay::DrawnDisplay(std::int32_t screenWidthPx, std::int32_t screenHeightPx,
                           std::uint64_t seed)
    : runtime_(screenWidthPx, screenHeightPx),
      random_(seed),
      twinRandom_(seed),
      display_(SaverServices{runtime_, runtime_, runtime_, random_.source(), runtime_, *this},
               SaverPictures{loadPicture(Picture::StarSky), loadPicture(Picture::ConstellationSky),
                             loadPicture(Picture::SaucerSheet)},
               kAppearRate),
      twin_(screenWidthPx, screenHeightPx, kAppearRate, twinRandom_.source()) {
    display_.load();
    display_.prepareBackdrop();
}

std::optional<std::string> DrawnDisplay::tick() {
    random_.nextTick();
    twinRandom_.nextTick();
    framesThisTick_ = 0;
    display_.tick();
    const std::int32_t twinFrame = twin_.tick();
    if (framesThisTick_ != 1) {
        return "the tick presented " + std::to_string(framesThisTick_) + " frames";
    }
    if (foreignSurface_) {
        return "a frame was presented on a surface other than picBack";
    }
    if (drawnFrame_ != twinFrame || !sameState(display_.backdrop(), twin_.backdrop()) ||
        !sameState(display_.saucer(), twin_.saucer()) ||
        display_.appearRate() != twin_.appearRate()) {
        const TickView twin{random_.ticks(), twin_.backdrop(), twin_.saucer(), twinFrame};
        return "the display and its state-only twin (" + describe(twin) + ") disagree";
    }
    return std::nullopt;
}

TickView DrawnDisplay::view(std::int64_t tick) const {
    return TickView{tick, display_.backdrop(), display_.saucer(), drawnFrame_};
}

void DrawnDisplay::presentFrame(const Surface& frame) {
    ++framesThisTick_;
    drawnFrame_ = display_.saucer().catFrame;
    foreignSurface_ = foreignSurface_ || &frame != &display_.picBack();
}

}  // namespace mirenza::soak
