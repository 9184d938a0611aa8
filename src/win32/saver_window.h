#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "platform/random_source.h"
#include "platform/surface.h"
#include "sky/painted_sky.h"
#include "win32/gdi_text_renderer.h"
#include "win32/picture_resources.h"
#include "win32/window_base.h"

namespace mirenza {

class Win32Runtime;

// The full-screen display over the primary monitor, captioned "MirenzaForm1", with black
// windows over every other monitor. It hands the timer, the click and the key press to the
// display and draws each frame in memory of its own, put on the screen pixel for pixel.
class SaverWindow : private WindowBase, private TickTimer, private FramePresenter {
public:
    // The sky's names are in `language`.
    SaverWindow(Win32Runtime& runtime, std::int32_t appearRate, std::string language);

    // Sets the display up, covers the monitors, takes the keyboard focus and shows the first
    // frame.
    void show();

private:
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    void releaseLeftButton(LPARAM position);

    void startTicking(int intervalMs) override;
    Surface& beginFrame() override;
    void presentFrame() override;

    RandomSource random_ = tickClockRandom(RandomSource::systemClockNanoseconds());
    BuiltInPictures pictures_;
    GdiTextRenderer text_;
    PaintedSky sky_;
    SaverDisplay display_;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;  // the window's own, for as long as it lives
    // The frame the screen shows, the window's size at most; kept for repainting.
    Surface frame_{0, 0};
    bool hasFrame_ = false;
    bool leftButtonDown_ = false;
};

}  // namespace mirenza
