#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/backdrop_state.h"
#include "display/display_services.h"
#include "display/display_state.h"
#include "display/saucer_state.h"
#include "platform/random_source.h"
#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "platform/surface.h"

namespace mirenza {

// The full-screen window's caption, by which a second start finds a running saver.
inline constexpr std::string_view kSaverCaption = "MirenzaForm1";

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
// The panoramas are scaled once, in prepareBackdrop, into three phases per sky, each twice the
// screen's width and holding two thirds of the panorama; phase k+1 starts where the right half
// of phase k starts. A frame is then two plain copies and the saucer's two small stretches,
// with no allocation.
class SaverDisplay {
public:
    SaverDisplay(const SaverServices& services, SaverPictures pictures, std::int32_t appearRate);

    // Works out the screen size, starts the timer, hides the cursor, sizes every surface and
    // sets the saucer up. Runs before the window is shown.
    void load();
    // Fills the phases and puts the first frame, phase 1 of the star sky without the saucer, on
    // the screen. Runs once the window is shown and has the keyboard focus.
    void prepareBackdrop();

    // One tick of the timer: a step of the saucer and the scroll, then the next frame.
    void tick();
    // A click on the sky swaps it for the other sky of the same phase; the next frame shows it.
    void click();
    // Any key ends the saver.
    void keyDown();

    // Cuts the view at the current scroll offset into the frame, draws the saucer's sprite
    // frame over it into the rectangle (a size of 0 draws nothing, a negative one mirrors it)
    // and presents the frame.
    void composeFrame(const Rect& saucer, std::int32_t spriteFrame);

    std::int32_t width() const { return state_.screenWidth(); }
    std::int32_t height() const { return state_.screenHeight(); }
    const DisplayState& state() const { return state_; }
    const BackdropState& backdrop() const { return state_.backdrop(); }
    const SaucerState& saucer() const { return state_.saucer(); }

    // The frame on the screen.
    const Surface& frame() const { return frame_; }
    // The phase of the showing sky that the view scrolls through.
    const Surface& strip() const { return strip_; }

private:
    void presentFrame();
    // Copies the phase that the state names, of the sky that shows, into the strip.
    void loadStrip();

    SaverServices services_;
    std::int32_t appearRate_;
    DisplayState state_;

    Surface frame_{0, 0};
    Surface nextFrame_{0, 0};
    Surface strip_{0, 0};
    std::array<Surface, 3> starSkyPhases_{Surface{0, 0}, Surface{0, 0}, Surface{0, 0}};
    std::array<Surface, 3> constellationSkyPhases_{Surface{0, 0}, Surface{0, 0}, Surface{0, 0}};
    Surface starSky_;
    Surface constellationSky_;
    Surface saucerSheet_;
};

}  // namespace mirenza
