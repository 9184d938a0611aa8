#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "display/sky_clock.h"
#include "display/sky_random.h"
#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "platform/sky_clock_now.h"
#include "qt/built_in_pictures.h"
#include "qt/monitor_cover.h"
#include "qt/saver_window.h"
#include "sky/sky_source.h"

class QScreen;

namespace mirenza {

// What every full-screen display takes from outside; the sky must outlive it.
struct SaverOutside {
    CursorControl& cursor;
    ProcessControl& process;
    const SkySource& sky;
    std::int32_t appearRate = 0;
    // The clock the sky's ticks fall due on, in nanoseconds.
    RandomSource::Clock clock = skyClockNow;
};

// The full-screen display on the monitors it spans: one sky, one saucer, one timer, and a
// window on each monitor that shows its part of every frame. A click on any of them swaps the
// sky on all of them; any key ends the run.
class FullScreenSaver : public QObject, public SaverInput {
public:
    // A window over each screen, the sky spanning them all, and a black cover over each of
    // `covered`. With `marksRun`, the first screen's window is captioned, as the mark of a
    // running saver, and takes the keyboard focus. The sky is its own: it starts now, with a seed
    // of its own.
    FullScreenSaver(const SaverOutside& outside, const std::vector<QScreen*>& screens,
                    bool marksRun, const std::vector<QScreen*>& covered = {});
    // A window filling a screen locker's window that stands at `place` of the virtual screen,
    // whose monitors are `virtualScreen`: the sky spans them all. The saver keeps to the sky's
    // clock from `start`, as the savers on the other monitors do: it joins the sky at the tick the
    // clock has reached and ticks at the clock's times, catching up on ticks its timer came too
    // late for.
    FullScreenSaver(const SaverOutside& outside, std::uint32_t hostWindow, const Rect& place,
                    const std::vector<Rect>& virtualScreen, const SkyStart& start);
    ~FullScreenSaver() override;

    // Sets the display up, shows the windows and the first frame.
    void show();

    // The screens to cover now that monitors came, went or moved: a window over each of
    // `screens`, a black cover over each of `covered`, the span worked out again. The sky, the
    // saucer and the clock go on; the first window stays the captioned one.
    void followScreens(const std::vector<QScreen*>& screens,
                       const std::vector<QScreen*>& covered = {});
    // The screen locker's window took another size or place: `place` of the virtual screen
    // whose monitors are `virtualScreen`, as when the saver started.
    void followHost(const Rect& place, const std::vector<Rect>& virtualScreen);

    void click() override { display_->click(); }
    void keyDown() override { display_->keyDown(); }
    void contentLost(const FramePresenter& window) override { display_->redrawWhole(window); }

    const SaverDisplay& display() const { return *display_; }
    // The windows, in the order of the screens; the first is captioned.
    const std::vector<std::unique_ptr<SaverWindow>>& windows() const { return windows_; }

private:
    void makeDisplay(const SaverOutside& outside, const std::vector<Rect>& virtualScreen,
                     const std::vector<Rect>& places);
    // A window over each screen and a cover over each covered screen, those there already kept;
    // the screens' places.
    std::vector<Rect> fitWindowsToScreens();
    void showOverScreens();
    // Each window shows its part of the span of `places`, one place per window.
    std::vector<MonitorFrame> monitorFrames(const std::vector<Rect>& places) const;
    void onTimer();

    std::vector<QScreen*> screens_;
    std::vector<QScreen*> coveredScreens_;
    bool marksRun_ = true;
    std::optional<std::uint32_t> hostWindow_;
    RandomSource::Clock clock_;
    SkyStart start_;
    SkyRandom random_;
    BuiltInPictures pictures_;
    QTimer timer_{this};
    std::vector<std::unique_ptr<SaverWindow>> windows_;
    std::vector<std::unique_ptr<MonitorCover>> covers_;
    std::unique_ptr<SaverDisplay> display_;
};

}  // namespace mirenza
