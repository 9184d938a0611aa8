#include "display/saver_display.h"

#include <utility>

#include "display/advance_scroll.h"
#include "display/init_saucer.h"
#include "display/saucer_behaviour.h"
#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr int kTickIntervalMs = 100;
constexpr std::int32_t kCellSize = 120;
constexpr std::int32_t kPanoramaHeight = 768;

// One stretch of a panorama into a phase surface. Destination columns are in screen widths,
// source columns in panorama pixels; every stretch covers the full height.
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
      picHosi_(std::move(pictures.starSky)),
      picSeiza_(std::move(pictures.constellationSky)),
      pic_(std::move(pictures.saucerSheet)) {}

void SaverDisplay::load() {
    const ScreenMetrics metrics = services_.screen.screenMetrics();
    screenWidthPx_ = roundToLong(checkedDivide(metrics.widthTwips, metrics.twipsPerPixelX));
    screenHeightPx_ = roundToLong(checkedDivide(metrics.heightTwips, metrics.twipsPerPixelY));
    services_.timer.startTicking(kTickIntervalMs);
    services_.cursor.showCursor(false);

    const std::int32_t w = screenWidthPx_;
    const std::int32_t h = screenHeightPx_;
    picBack_.resize(w, h);
    picWork2_.resize(w, h);
    for (auto* phases : {&picWorkHosi_, &picWorkSeiza_}) {
        for (Surface& phase : *phases) {
            phase.resize(checkedMul(2, w), h);
        }
    }
    picWork_.resize(checkedMul(2, w), h);

    initSaucer(saucer_, w, h, appearRate_);
}

void SaverDisplay::prepareBackdrop() {
    const std::int32_t w = screenWidthPx_;
    const std::int32_t h = screenHeightPx_;
    for (auto [phases, panorama] :
         {std::pair{&picWorkHosi_, &picHosi_}, std::pair{&picWorkSeiza_, &picSeiza_}}) {
        for (const PhaseStretch& s : kPhaseStretches) {
            // OR keeps one-pixel stars alive where a smaller screen squeezes the sky.
            stretchBlt((*phases)[s.phaseIndex], checkedMul(s.dstLeftScreens, w), 0,
                       checkedMul(s.dstWidthScreens, w), h, *panorama, s.srcLeft, 0, s.srcWidth,
                       kPanoramaHeight, RasterOp::SrcCopy, StretchMode::OrScans);
        }
    }
    // The panoramas are never read again.
    picHosi_ = Surface(0, 0);
    picSeiza_ = Surface(0, 0);

    backdrop_.panoramaPhase = 1;
    backdrop_.showConstellations = 0;
    bitBlt(picWork_, 0, 0, checkedMul(2, w), h, picWorkHosi_[0], 0, 0, RasterOp::SrcCopy);
    bitBlt(picWork2_, 0, 0, w, h, picWork_, 0, 0, RasterOp::SrcCopy);
    presentFrame();
}

void SaverDisplay::tick() {
    stepSaucer(saucer_, appearRate_, screenWidthPx_, screenHeightPx_, services_.random);
    composeFrame(saucer_.catX, saucer_.catY, saucer_.catFrame, kCellSize, kCellSize,
                 saucer_.catWidth, saucer_.catHeight);
    saucer_.catFrame = checkedAdd(saucer_.catFrame, 1);
}

void SaverDisplay::click() {
    const bool toConstellations = backdrop_.showConstellations != -1;
    const std::int32_t phase = backdrop_.panoramaPhase;
    if (phase >= 1 && phase <= 3) {
        bitBlt(picWork_, 0, 0, checkedMul(2, screenWidthPx_), screenHeightPx_,
               phaseSurface(phase, toConstellations), 0, 0, RasterOp::SrcCopy);
    }
    backdrop_.showConstellations = toConstellations ? -1 : 0;
}

void SaverDisplay::keyDown() {
    services_.cursor.showCursor(true);
    services_.process.endProcess(0);
}

void SaverDisplay::composeFrame(std::int32_t left, std::int32_t top, std::int32_t frame,
                                std::int32_t cellWidth, std::int32_t maskTop, std::int32_t width,
                                std::int32_t height) {
    const std::int32_t w = screenWidthPx_;
    const std::int32_t h = screenHeightPx_;
    if (advanceScroll(backdrop_, w)) {
        bitBlt(picWork_, 0, 0, checkedMul(2, w), h,
               phaseSurface(backdrop_.panoramaPhase, backdrop_.showConstellations != 0), 0, 0,
               RasterOp::SrcCopy);
    }
    bitBlt(picWork2_, 0, 0, w, h, picWork_, backdrop_.scrollOffset, 0, RasterOp::SrcCopy);
    // The mask pass clears the saucer's shape out of the sky, the picture pass fills it in.
    stretchBlt(picWork2_, left, top, width, height, pic_, checkedMul(frame, cellWidth), maskTop,
               kCellSize, kCellSize, RasterOp::SrcErase);
    stretchBlt(picWork2_, left, top, width, height, pic_, checkedMul(frame, cellWidth), 0,
               kCellSize, kCellSize, RasterOp::SrcInvert);
    presentFrame();
}

void SaverDisplay::presentFrame() {
    bitBlt(picBack_, 0, 0, screenWidthPx_, screenHeightPx_, picWork2_, 0, 0, RasterOp::SrcCopy);
    services_.presenter.presentFrame(picBack_);
}

const Surface& SaverDisplay::phaseSurface(std::int32_t phase, bool constellations) const {
    const auto& phases = constellations ? picWorkSeiza_ : picWorkHosi_;
    return phases[static_cast<std::size_t>(phase - 1)];
}

}  // namespace mirenza
