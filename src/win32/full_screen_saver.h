#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/click_tracker.h"
#include "display/display_services.h"
#include "display/saver_display.h"
#include "display/sky_random.h"
#include "platform/random_source.h"
#include "platform/rect.h"
#include "platform/sky_clock_now.h"
#include "platform/surface.h"
#include "sky/painted_sky.h"
#include "win32/gdi_text_renderer.h"
#include "win32/picture_resources.h"
#include "win32/window_base.h"

namespace mirenza {

class Win32Runtime;

// The full-screen display on the monitors it spans: one sky and one saucer, and a borderless
// topmost window on each monitor that keeps what it shows: each tick moves its pixels within
// the window and puts only the strips the display drew anew, pixel for pixel. The timer, a click
// on any window and a key press go to the display.
class FullScreenSaver : private WindowBase {
public:
    // The windows cover `monitors`, places on the desktop in device pixels; the sky's names are
    // in `language`. With `marksRun` the first monitor's window is captioned "MirenzaForm1", as
    // the mark of a running saver, and takes the keyboard. `monitorsChanged`, when given, runs
    // once for each change of the system's monitors (WM_DISPLAYCHANGE).
    FullScreenSaver(Win32Runtime& runtime, std::int32_t appearRate, std::string language,
                    const std::vector<Rect>& monitors, bool marksRun,
                    std::function<void()> monitorsChanged = {});

    // Sets the display up, shows the windows, takes the keyboard focus and shows the first
    // frame.
    void show();
    // The monitors to cover now: a window over each, those there already moved to them, the
    // span worked out again and drawn whole; the sky, the saucer and the clock go on.
    void followMonitors(const std::vector<Rect>& places);
    // The first monitor's window, once shown.
    HWND firstWindow() const { return monitors_.front()->window; }

private:
    // One monitor's window. It keeps what it shows: a tick moves its pixels within the window
    // and puts the areas the display drew in memory of a few rows.
    struct SaverWindow final : FramePresenter {
        Size size() const override;
        void scrollLeft(std::int32_t columns) override;
        Surface& beginArea(const Rect& area) override;
        void putArea() override;
        void present() override {}

        Rect place;
        HWND window = nullptr;
        HDC dc = nullptr;  // the window's own, for as long as it lives
        // The pixels of the area being drawn.
        std::vector<std::uint32_t> areaPixels = std::vector<std::uint32_t>(kMostAreaPixels);
        Surface area{0, 0};
        Point areaAt;
        // Whether the display has drawn the window since the run began.
        bool drawn = false;
    };

    static std::vector<std::unique_ptr<SaverWindow>> windowsFor(const std::vector<Rect>& places);
    std::vector<MonitorFrame> monitorFrames() const;

    // Makes the monitor's window, hidden; the first one is captioned when the saver marks the run.
    void createWindowFor(SaverWindow& monitor);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Someone else gave the window another size: the display follows the window.
    void followWindowSize(HWND window);
    void paint(HWND window);
    void releaseLeftButton(HWND window, LPARAM position);

    // Runs the ticks that are due and sets the timer for the next.
    void onTimer();
    void startTimer(int milliseconds);

    bool marksRun_;
    std::function<void()> monitorsChanged_;
    // While the saver places its own windows, their sizes are its own doing.
    bool placing_ = false;
    bool shown_ = false;
    std::vector<std::unique_ptr<SaverWindow>> monitors_;
    SkyStart start_{skyClockNow(), RandomSource::systemClockNanoseconds()};
    SkyRandom random_{start_.seed};
    BuiltInPictures pictures_;
    GdiTextRenderer text_;
    PaintedSky sky_;
    SaverDisplay display_;
    ClickTracker clicks_;
};

}  // namespace mirenza
