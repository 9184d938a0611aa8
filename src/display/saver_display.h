#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/backdrop_state.h"
#include "display/display_services.h"
#include "display/display_state.h"
#include "display/saucer_drawing.h"
#include "display/saucer_state.h"
#include "display/saver_caption.h"
#include "display/sky_clock.h"
#include "display/sky_random.h"
#include "display/sky_start.h"
#include "display/sky_view.h"
#include "platform/pictures.h"
#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "platform/surface.h"
#include "sky/sky_source.h"

namespace mirenza {

struct SaverServices {
    // The places of the virtual screen's monitors, in pixels: the sky spans their bounding
    // rectangle, together with every monitor it is drawn on.
    std::vector<Rect> virtualScreen;
    // The monitors the display draws on, each its part of the span's frame.
    std::vector<MonitorFrame> monitors;
    CursorControl& cursor;
    ProcessControl& process;
    SkyRandom& random;
    // The saucer's sprite sheets: four 120 x 120 frames above their four masks, and the same
    // drawn finer for screens taller than 768 rows.
    const PictureSource& pictures;
    // The plain star sky and the same sky with constellation figures and names.
    const SkySource& sky;
    // When the sky started, on the clock that the front end reads: ticks fall due every 100 ms
    // from then on, for a sky of the saver's own as for one that it joins.
    SkyStart start = {};
};

// The full-screen display: a sky that scrolls one pixel per tick and wraps without end, the
// saucer cat, the click that swaps the sky and the key that ends the saver.
//
// The screen is the span: one monitor, or all of them as one screen of their bounding
// rectangle, on which one sky scrolls and one saucer runs; each monitor shows the part it
// covers. The sky keeps its proportions: a full turn is four screen heights wide, and above 768
// rows the saucer keeps to the sky's scale (SaucerCourse). Each monitor's window keeps what it
// shows, and the display remembers what that is: a tick moves the window's content by the
// view's step, then draws the columns that came in and the saucer's old and new places, a few
// thin strips instead of a frame. A window is drawn whole, in bands, only when what it shows is
// unknown: the first frame, the other sky, a window that lost its content or changed its size.
// Only the sky that shows is kept, once for all monitors (see SkyView); a click has the next
// frame draw the other one in its place, a rare cost that halves what the display holds.
class SaverDisplay {
public:
    SaverDisplay(const SaverServices& services, std::int32_t appearRate);

    // Works out the span, hides the cursor, prepares the saucer's pictures for
    // the span and sets the saucer up. Runs before the windows are shown.
    void load();
    // Takes the sky and the saucer on to tick `tick` without drawing, as a saver does that joins
    // a sky which others started earlier, at the cost of one course's ticks at most (see
    // DisplayState). Runs between load and prepareBackdrop.
    void skipTo(std::int64_t tick);
    // Draws the star sky and puts the first frame, its start without the saucer, on the
    // screen. Runs once the window is shown and has the keyboard focus.
    void prepareBackdrop();

    // What the front end asks whenever its timer fires: the tick the sky's clock has reached at
    // `nowNanoseconds`, to be run with tickTo, and when to ask again.
    TicksDue ticksDue(std::uint64_t nowNanoseconds) const {
        return mirenza::ticksDue(services_.start, nowNanoseconds);
    }

    // One tick: a step of the saucer and the scroll, then the next frame.
    void tick();
    // The ticks up to tick `tick` that have not run, the frame drawn after the last of them only:
    // a saver that keeps to a clock catches up on ticks its timer came too late for.
    void tickTo(std::int64_t tick);
    // The ticks run since the start.
    std::int64_t ticks() const { return state_.ticks(); }
    // The display's windows or monitors took other places or sizes: a locker's window was
    // resized, a monitor came or went. The span is worked out again; when its size changed, the
    // sky goes on from the tick it reached as a display of the new size that joined it there
    // would, the sky the clicks chose kept. The frame of that tick is drawn whole on every
    // monitor at once. Runs after prepareBackdrop.
    void reshape(const std::vector<Rect>& virtualScreen, const std::vector<MonitorFrame>& monitors);
    // A click on the sky swaps it for the other sky at the same place; the next frame shows it.
    void click();
    // Any key ends the saver.
    void keyDown();

    // Shows the view at the current scroll offset on each monitor's window, the saucer's sprite
    // frame over it in the rectangle, in pixels of the saucer's course (a size of 0 draws
    // nothing, a negative one mirrors it): what changed since the window's last frame, or all
    // of it when that is unknown.
    void composeFrame(const Rect& saucer, std::int32_t spriteFrame);

    // The window lost what it showed (exposed anew, or its size changed): it is drawn whole
    // now, as the last frame showed it, or with the first frame when that has not come yet.
    void redrawWhole(const FramePresenter& window);
    // While nobody can see a window (covered, its monitor off), ticks draw nothing for it; the
    // first frame after it shows again draws it whole.
    void setVisible(const FramePresenter& window, bool visible);

    std::int32_t width() const { return state_.screenWidth(); }
    std::int32_t height() const { return state_.screenHeight(); }
    const DisplayState& state() const { return state_; }
    const BackdropState& backdrop() const { return state_.backdrop(); }
    const SaucerState& saucer() const { return state_.saucer(); }

    // The pictures the display keeps for the whole run, in bytes.
    std::size_t bytesHeld() const;

private:
    // The span of the monitors; its corner becomes the monitors' origin.
    Rect fitSpan();
    // What a monitor's window shows, as far as the display knows.
    struct Shown {
        bool known = false;
        bool visible = true;
        Size size;
        std::int32_t left = 0;
        bool constellations = false;
        // The saucer's box, in the window's pixels, inside the window.
        Rect saucer;
    };

    // The view's columns that the monitors show.
    ShownColumns shownColumns() const;
    // Brings the monitor's window to the view and the saucer of the last frame composed.
    void showOn(std::size_t monitor);
    // Draws `area` of the monitor's window, the sky and the saucer over it, in bands of a few
    // rows so that no surface the size of a frame is needed.
    void drawArea(std::size_t monitor, const Rect& area);
    // The monitor a window shows, if it shows one of this display's: a window that is gone from
    // the display, or not yet in it, has nothing to draw.
    std::optional<std::size_t> indexOf(const FramePresenter& window) const;
    // Shows the frame of the tick reached: what changed on each window since its last. Nothing
    // before prepareBackdrop.
    void showFrame();

    SaverServices services_;
    std::int32_t appearRate_;
    DisplayState state_;

    std::unique_ptr<SaucerDrawing> saucerDrawing_;
    std::unique_ptr<SkyView> sky_;
    // The span's top-left corner in the virtual screen.
    Point origin_;
    std::vector<Shown> shown_;
    // The saucer of the last frame composed, in pixels of its course, and its sprite frame.
    Rect saucer_;
    std::int32_t spriteFrame_ = 0;
};

}  // namespace mirenza
