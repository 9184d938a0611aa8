#pragma once

#include <array>
#include <cstdint>

#include "display/backdrop_state.h"
#include "display/display_services.h"
#include "display/saucer_state.h"
#include "platform/random_source.h"
#include "platform/runtime_services.h"
#include "platform/surface.h"

namespace mirenza {

// The pictures the display is made from: two 3072 x 768 sky panoramas (the plain star sky and
// the same sky with constellation figures) and the saucer's sprite sheet, four 120 x 120
// frames above their four masks.
struct SaverPictures {
    Surface starSky;
    Surface constellationSky;
    Surface saucerSheet;
};

struct SaverServices {
    const ScreenInfo& screen;
    CursorControl& cursor;
    ProcessControl& process;
    RandomGenerator& random;
    TickTimer& timer;
    FramePresenter& presenter;
};

// The full-screen display: a sky that scrolls one pixel per tick and wraps without end, the
// saucer cat, the click that swaps the sky and the key that ends the saver.
//
// The panoramas are scaled once, in prepareBackdrop, into three phase surfaces per sky, each
// twice the screen's width and holding two thirds of the panorama; phase k+1 starts where the
// right half of phase k starts. A frame is then two plain copies and the saucer's two small
// stretches, with no allocation.
class SaverDisplay {
public:
    SaverDisplay(const SaverServices& services, SaverPictures pictures, std::int32_t appearRate);

    // Works out the screen size, starts the timer, hides the cursor, sizes every surface and
    // sets the saucer up. Runs before the window is shown.
    void load();
    // Fills the phase surfaces and puts the first frame, phase 1 of the star sky without the
    // saucer, on the screen. Runs once the window is shown and has the keyboard focus.
    void prepareBackdrop();

    // One tick of the timer: a step of the saucer, then the next frame.
    void tick();
    // A click on the sky swaps it for the other sky of the same phase; the next frame shows it.
    void click();
    // Any key ends the saver.
    void keyDown();

    // Scrolls the view one pixel, moving on to the next phase when it has gone a screen width,
    // cuts the view into the frame, draws the saucer cell frame x cellWidth of the sheet over
    // it (mask at maskTop, picture at 0) into the rectangle left, top, width, height, and
    // presents the frame. A size of 0 draws no saucer; a negative one mirrors it.
    void composeFrame(std::int32_t left, std::int32_t top, std::int32_t frame,
                      std::int32_t cellWidth, std::int32_t maskTop, std::int32_t width,
                      std::int32_t height);

    std::int32_t screenWidthPx() const { return screenWidthPx_; }
    std::int32_t screenHeightPx() const { return screenHeightPx_; }
    // After load: the appearance threshold that the rate became.
    std::int32_t appearRate() const { return appearRate_; }
    const BackdropState& backdrop() const { return backdrop_; }
    const SaucerState& saucer() const { return saucer_; }

    // The frame on the screen.
    const Surface& picBack() const { return picBack_; }
    // The phase surface being scrolled through.
    const Surface& picWork() const { return picWork_; }

private:
    void presentFrame();
    const Surface& phaseSurface(std::int32_t phase, bool constellations) const;

    SaverServices services_;
    std::int32_t appearRate_;
    std::int32_t screenWidthPx_ = 0;
    std::int32_t screenHeightPx_ = 0;
    BackdropState backdrop_;
    SaucerState saucer_;

    Surface picBack_{0, 0};
    Surface picWork2_{0, 0};
    Surface picWork_{0, 0};
    std::array<Surface, 3> picWorkHosi_{Surface{0, 0}, Surface{0, 0}, Surface{0, 0}};
    std::array<Surface, 3> picWorkSeiza_{Surface{0, 0}, Surface{0, 0}, Surface{0, 0}};
    Surface picHosi_;
    Surface picSeiza_;
    Surface pic_;
};

}  // namespace mirenza
