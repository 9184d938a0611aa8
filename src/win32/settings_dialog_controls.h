#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "platform/runtime_services.h"
#include "platform/ui_language.h"
#include "settings/settings_dialog_layout.h"
#include "win32/gdi_object.h"

namespace mirenza {

// The child windows of the settings dialog, made from its layout at their places for the
// screen's resolution and set in their fonts; the fonts live as long as this object. Tab order
// is the layout's order.
class SettingsDialogControls {
public:
    // Escape and the close box arrive as IDCANCEL; the OK button's own number keeps Enter on the
    // slider from pressing it, since neither button is the dialog's default.
    static constexpr int kOkButtonId = 101;
    static constexpr int kCancelButtonId = IDCANCEL;
    static constexpr int kRateSliderId = 102;

    SettingsDialogControls(HWND dialog, const ScreenMetrics& screen, UiLanguage language);

    HWND rateSlider() const { return windowOf(DialogControl::RateSlider); }
    HWND okButton() const { return windowOf(DialogControl::OkButton); }

    // The colours of a label (WM_CTLCOLORSTATIC): the brush that fills its background.
    HBRUSH colourLabel(HWND label, HDC dc) const;

    // Draws the rate caption (WM_DRAWITEM), its letters closer together where the face at hand
    // sets it wider than the room before the slider.
    void drawRateCaption(const DRAWITEMSTRUCT& item) const;

private:
    struct Made {
        const ControlLayout* layout;
        HWND window;
    };

    HFONT fontFor(const DialogFont& font, const ScreenMetrics& screen, UiLanguage language);
    HWND windowOf(DialogControl control) const;
    const ControlLayout* layoutOfWindow(HWND window) const;

    std::vector<std::pair<DialogFont, GdiObject<HFONT>>> fonts_;
    std::vector<Made> controls_;
    std::wstring rateCaption_;
    int captionSpacing_ = 0;
};

// The dialog's client area at the screen's resolution, in device pixels.
SIZE settingsDialogClientSize(const ScreenMetrics& screen);

}  // namespace mirenza
