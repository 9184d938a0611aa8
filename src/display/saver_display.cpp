#include "display/saver_display.h"

#include <utility>

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr int kTickIntervalMs = 100;
constexpr std::int32_t kCellSize = 120;
constexpr std::int32_t kPanoramaHeight = 768;

// One stretch of a panorama into a phase. Destination columns are in screen widths, source
// columns in panorama pixels; every stretch covers the full height.
struct PhaseStretch {
    int phaseIndex;
    std::int32_t dstLeftScreens;
    std::int32_t dstWidthScreens;
    std::int32_t srcLeft;
    std::int32_t srcWidth;
};

// Phase 1 shows panorama columns 0-2047, phase 2 1024-3071, phase 3 2048-3071 then 0-1023.
constexpr PhaseStretch kPhaseStretches[] = {
    {0, 0, 2, 0, 2048},
    {1, 0, 2, 1024, 2048},
    {2, 0, 1, 2048, 1024},
    {2, 1, 1, 0, 1024},
};

}  // namespace

SaverDisplay::SaverDisplay(const SaverServices& services, SaverPictures pictures,
                           std::int32_t appearRate)
    : services_(services),
      appearRate_(appearRate),
      starSky_(std::move(pictures.starSky)),
      constellationSky_(std::move(pictures.constellationSky)),
      saucerSheet_(std::move(pictures.saucerSheet)) {}

void SaverDisplay::load() {
    const ScreenMetrics metrics = services_.screen.screenMetrics();
    const std::int32_t w = roundToLong(checkedDivide(metrics.widthTwips, metrics.twipsPerPixelX));
    const std::int32_t h = roundToLong(checkedDivide(metrics.heightTwips, metrics.twipsPerPixelY));
    services_.timer.startTicking(kTickIntervalMs);
    services_.cursor.showCursor(false);

    frame_.resize(w, h);
    nextFrame_.resize(w, h);
    for (auto* phases : {&starSkyPhases_, &constellationSkyPhases_}) {
        for (Surface& phase : *phases) {
            phase.resize(checkedMul(2, w), h);
        }
    }
    strip_.resize(checkedMul(2, w), h);

    state_ = DisplayState(w, h, appearRate_);
}

void SaverDisplay::prepareBackdrop() {
    const std::int32_t w = width();
    const std::int32_t h = height();
    for (auto [phases, panorama] : {std::pair{&starSkyPhases_, &starSky_},
                                    std::pair{&constellationSkyPhases_, &constellationSky_}}) {
        for (const PhaseStretch& s : kPhaseStretches) {
            // OR keeps one-pixel stars alive where a smaller screen squeezes the sky.
            stretchBlt((*phases)[s.phaseIndex],
                       {checkedMul(s.dstLeftScreens, w), 0, checkedMul(s.dstWidthScreens, w), h},
                       *panorama, {s.srcLeft, 0, s.srcWidth, kPanoramaHeight}, RasterOp::SrcCopy,
                       StretchMode::OrScans);
        }
    }
    // The panoramas are never read again.
    starSky_ = Surface(0, 0);
    constellationSky_ = Surface(0, 0);

    loadStrip();
    bitBlt(nextFrame_, {0, 0, w, h}, strip_, {0, 0}, RasterOp::SrcCopy);
    presentFrame();
}

void SaverDisplay::tick() {
    if (state_.tick(services_.random)) {
        loadStrip();
    }
    const SaucerState& saucer = state_.saucer();
    composeFrame({saucer.x, saucer.y, saucer.width, saucer.height}, state_.drawnFrame());
}

void SaverDisplay::click() {
    state_.swapSky();
    loadStrip();
}

void SaverDisplay::keyDown() {
    services_.cursor.showCursor(true);
    services_.process.endProcess(0);
}

void SaverDisplay::composeFrame(const Rect& saucer, std::int32_t spriteFrame) {
    bitBlt(nextFrame_, {0, 0, width(), height()}, strip_, {backdrop().scrollOffset, 0},
           RasterOp::SrcCopy);
    // The mask pass clears the saucer's shape out of the sky, the picture pass fills it in.
    const std::int32_t cellLeft = checkedMul(spriteFrame, kCellSize);
    stretchBlt(nextFrame_, saucer, saucerSheet_, {cellLeft, kCellSize, kCellSize, kCellSize},
               RasterOp::SrcErase);
    stretchBlt(nextFrame_, saucer, saucerSheet_, {cellLeft, 0, kCellSize, kCellSize},
               RasterOp::SrcInvert);
    presentFrame();
}

void SaverDisplay::presentFrame() {
    bitBlt(frame_, {0, 0, width(), height()}, nextFrame_, {0, 0}, RasterOp::SrcCopy);
    services_.presenter.presentFrame(frame_);
}

void SaverDisplay::loadStrip() {
    const BackdropState& backdrop = state_.backdrop();
    const auto& phases = backdrop.showConstellations ? constellationSkyPhases_ : starSkyPhases_;
    bitBlt(strip_, {0, 0, checkedMul(2, width()), height()},
           phases[static_cast<std::size_t>(backdrop.panoramaPhase - 1)], {0, 0}, RasterOp::SrcCopy);
}

}  // namespace mirenza
