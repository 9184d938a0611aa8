#pragma once

#include <windows.h>

#include "platform/runtime_services.h"
#include "win32/gdi_object.h"

namespace mirenza {

// The child windows of the settings dialog, made at their places for the screen's resolution and
// set in their fonts; the fonts live as long as this object. Tab order is the order in which
// they are made: okButton, cancelButton, rateSlider.
class SettingsDialogControls {
public:
    // Escape and the close box arrive as IDCANCEL; the OK button's own number keeps Enter on the
    // slider from pressing it, since neither button is the dialog's default.
    static constexpr int kOkButtonId = 101;
    static constexpr int kCancelButtonId = IDCANCEL;
    static constexpr int kRateSliderId = 102;

    SettingsDialogControls(HWND dialog, const ScreenMetrics& screen);

    HWND rateSlider() const { return rateSlider_; }
    HWND rateText() const { return rateText_; }
    HWND okButton() const { return okButton_; }

    // The colours of a label (WM_CTLCOLORSTATIC): the brush that fills its background.
    HBRUSH colourLabel(HWND label, HDC dc) const;

    // Draws the rate caption (WM_DRAWITEM), its letters closer together where the face at hand
    // sets it wider than the room before the slider.
    void drawRateCaption(const DRAWITEMSTRUCT& item) const;

private:
    GdiObject<HFONT> captionFont_;
    GdiObject<HFONT> markFont_;
    GdiObject<HFONT> rateTextFont_;
    GdiObject<HFONT> textFont_;
    HWND okButton_;
    HWND cancelButton_;
    HWND rateSlider_;
    HWND rateCaption_;
    HWND lowMark_;
    HWND highMark_;
    HWND rateText_;
    HWND creditLabel_;
};

// The dialog's client area at the screen's resolution, in device pixels.
SIZE settingsDialogClientSize(const ScreenMetrics& screen);

// Twips to device pixels, rounded half to even.
int pixelsFromTwips(float twips, float twipsPerPixel);

}  // namespace mirenza
