/*
 * Builds the settings dialog's child windows from the layout for a language, turning each
 * control's place from twips into pixels and making one font for each distinct face, size and
 * weight. Fonts are kept in fonts_, so they live as long as this object. Each label grows to fit
 * its text as measured in its own font. The rate caption instead gets a letter spacing that fits
 * the room before the slider, and it draws itself with that spacing. Later, colour and draw
 * messages come back through colourLabel and drawRateCaption, which find a window's layout in the
 * controls_ list the constructor filled.
 */
#include "win32/settings_dialog_controls.h"

#include <algorithm>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "settings/settings_dialog_logic.h"

namespace mirenza {

namespace {

// Twenty twips make a point, so a 9-point font is 180 twips before pixelsFromTwips converts it at
// the screen's vertical resolution.
constexpr float kTwipsPerPoint = 20.0f;

// Japanese texts ask for the Japanese faces by their own names; where a face is missing, the
// system's substitutes for the name (or its font mapper) pick one with the Japanese characters.
// Other texts take the face of the system's message font in the default character set: outside
// Japan those faces are an optional feature, and the mapper's stand-in for them may have no
// Latin letters at all.
std::wstring faceFor(const DialogFont& font, UiLanguage language) {
    if (language == UiLanguage::Japanese) {
        return toWide(faceName(font.face));
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0') {
        return metrics.lfMessageFont.lfFaceName;
    }
    return L"MS Shell Dlg 2";
}

GdiObject<HFONT> makeFont(const DialogFont& font, const ScreenMetrics& screen,
                          UiLanguage language) {
    // A negative height asks CreateFontW for the character height without internal leading, so the
    // letters themselves have the layout's point size.
    const int height =
        -pixelsFromTwips(static_cast<float>(font.points) * kTwipsPerPoint, twipsPerPixel(screen).y);
    const bool japanese = language == UiLanguage::Japanese;
    // The family guides the mapper where the face named is missing: the message font is a sans
    // face, whichever of the layout's faces a text stands in for.
    const BYTE family =
        japanese && font.face == DialogFace::ProportionalMincho ? FF_ROMAN : FF_SWISS;
    // With SHIFTJIS_CHARSET the font mapper prefers a face that has Japanese characters;
    // DEFAULT_CHARSET leaves the choice to the face name.
    const BYTE charset = japanese ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
    const HFONT made =
        ::CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                      charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      VARIABLE_PITCH | family, faceFor(font, language).c_str());
    if (made == nullptr) {
        throw RunTimeError(RunTimeFault::FontNotCreated);
    }
    return GdiObject<HFONT>(made);
}

// The size of a text in a font, its letters `letterSpacing` pixels further apart.
SIZE textExtent(HWND window, const std::wstring& text, HFONT font, int letterSpacing = 0) {
    const HDC dc = ::GetDC(window);
    // The font is selected into the window's DC only while measuring, and the previous object goes
    // back before the DC is released.
    const HGDIOBJ previous = ::SelectObject(dc, font);
    ::SetTextCharacterExtra(dc, letterSpacing);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return extent;
}

// Only the buttons and the slider need a command number; labels and the caption get -1 as their
// child id.
int controlId(DialogControl control) {
    switch (control) {
        case DialogControl::OkButton:
            return SettingsDialogControls::kOkButtonId;
        case DialogControl::CancelButton:
            return SettingsDialogControls::kCancelButtonId;
        case DialogControl::RateSlider:
            return SettingsDialogControls::kRateSliderId;
        default:
            return -1;
    }
}

HWND makeControl(HWND dialog, const ControlLayout& layout, const std::wstring& text,
                 const Rect& place, HFONT font) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    switch (layout.kind) {
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case ControlKind::Slider:
            windowClass = L"SCROLLBAR";
            style |= WS_TABSTOP | SBS_HORZ;
            break;
        case ControlKind::Label:
            // The caption draws itself, to bring its letters closer where it needs more room.
            style |=
                layout.control == DialogControl::RateCaption ? SS_OWNERDRAW : SS_LEFT | SS_NOPREFIX;
            break;
    }
    // A scroll bar shows no text, so the slider gets none; the command number travels in the HMENU
    // argument, as Win32 expects for child windows.
    const HWND control = ::CreateWindowExW(
        0, windowClass, layout.kind == ControlKind::Slider ? nullptr : text.c_str(), style,
        place.left, place.top, place.width, place.height, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(layout.control))),
        ::GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) {
        throw RunTimeError(RunTimeFault::WindowNotCreated);
    }
    // The scroll bar draws no text, so it is given no font.
    if (layout.kind != ControlKind::Slider) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

// The range is SettingsDialogLogic's slider bounds, with the thumb at the minimum; FALSE skips the
// redraw of a control that has only just been made.
void setSliderRange(HWND slider) {
    // No page size: with one the thumb could not reach the maximum.
    SCROLLINFO range{};
    range.cbSize = sizeof range;
    range.fMask = SIF_RANGE | SIF_POS;
    range.nMin = SettingsDialogLogic::kSliderMinimum;
    range.nMax = SettingsDialogLogic::kSliderMaximum;
    range.nPos = SettingsDialogLogic::kSliderMinimum;
    ::SetScrollInfo(slider, SB_CTL, &range, FALSE);
}

}  // namespace

// The client size comes from the layout's twips for the whole client area, converted to pixels for
// this screen.
SIZE settingsDialogClientSize(const ScreenMetrics& screen) {
    const Rect client = pixelsOf(kSettingsDialogClientTwips, screen);
    return {client.width, client.height};
}

// Controls are created in layout order, which makes that order the tab order.
SettingsDialogControls::SettingsDialogControls(HWND dialog, const ScreenMetrics& screen,
                                               UiLanguage language) {
    const auto& layout = settingsDialogLayout(language);
    // The slider's pixel place is worked out first, because the caption's spacing and place depend
    // on its left edge.
    const Rect slider = pixelsOf(layoutOf(layout, DialogControl::RateSlider).twips, screen);
    for (const ControlLayout& control : layout) {
        const std::wstring text = toWide(control.text);
        const HFONT font = fontFor(control.font, screen, language);
        Rect place = pixelsOf(control.twips, screen);
        if (control.control == DialogControl::RateCaption) {
            rateCaption_ = text;
            // The measure callback gives the caption's width at a trial spacing, and the room is
            // the gap up to the slider. For example, a caption starting at x = 10 with the slider
            // at x = 200 has 190 pixels of room.
            captionSpacing_ = captionLetterSpacing(
                [&](int spacing) { return textExtent(dialog, text, font, spacing).cx; },
                slider.left - place.left);
            // The caption is placed against the slider using its unspaced height, since letter
            // spacing changes only the width.
            place = captionPlace(place, slider, textExtent(dialog, text, font).cy);
        } else if (control.kind == ControlKind::Label) {
            const SIZE natural = textExtent(dialog, text, font);
            // Ordinary labels grow to at least their natural text size, so a face that sets the
            // text wider than the layout planned still shows all of it.
            place = grownToFit(place, natural.cx, natural.cy);
        }
        const HWND window = makeControl(dialog, control, text, place, font);
        if (control.kind == ControlKind::Slider) {
            setSliderRange(window);
        }
        // The layout pointer points into the layout that settingsDialogLayout returned by
        // reference, so it is valid only as long as that layout is.
        controls_.push_back({&control, window});
    }
}

// A linear search on face, points and bold reuses a font that was already made. The language is
// not compared, because every call in one object passes the language its constructor got.
HFONT SettingsDialogControls::fontFor(const DialogFont& font, const ScreenMetrics& screen,
                                      UiLanguage language) {
    const auto same = [&](const auto& made) {
        return made.first.face == font.face && made.first.points == font.points &&
               made.first.bold == font.bold;
    };
    if (const auto found = std::find_if(fonts_.begin(), fonts_.end(), same);
        found != fonts_.end()) {
        return found->second.get();
    }
    fonts_.emplace_back(font, makeFont(font, screen, language));
    return fonts_.back().second.get();
}

// Returns the first control made from that layout entry, or nullptr if there is none.
HWND SettingsDialogControls::windowOf(DialogControl control) const {
    for (const Made& made : controls_) {
        if (made.layout->control == control) {
            return made.window;
        }
    }
    return nullptr;
}

// Returns nullptr for a window this object did not make.
const ControlLayout* SettingsDialogControls::layoutOfWindow(HWND window) const {
    for (const Made& made : controls_) {
        if (made.window == window) {
            return made.layout;
        }
    }
    return nullptr;
}

// For a window it did not make, this returns nullptr and leaves the DC untouched. The Platform
// colour keeps whatever text colour the DC already has.
HBRUSH SettingsDialogControls::colourLabel(HWND label, HDC dc) const {
    const ControlLayout* layout = layoutOfWindow(label);
    if (layout == nullptr) {
        return nullptr;
    }
    switch (layout->colour) {
        case TextColour::Red:
            ::SetTextColor(dc, RGB(255, 0, 0));
            break;
        case TextColour::Yellow:
            ::SetTextColor(dc, RGB(255, 255, 0));
            break;
        case TextColour::Platform:
            break;
    }
    switch (layout->fill) {
        // A ButtonText fill gives both the background colour and the brush the system's
        // button-text colour. GetSysColorBrush returns a system brush that is never freed.
        case Fill::ButtonText:
            ::SetBkColor(dc, ::GetSysColor(COLOR_BTNTEXT));
            return ::GetSysColorBrush(COLOR_BTNTEXT);
        case Fill::Transparent:
        case Fill::Platform:
            break;
    }
    // The picture shows through around the text.
    ::SetBkMode(dc, TRANSPARENT);
    // The stock null brush also needs no freeing.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void SettingsDialogControls::drawRateCaption(const DRAWITEMSTRUCT& item) const {
    // The font is the one makeControl sent with WM_SETFONT.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = ::SelectObject(item.hDC, font);
    // Only the colours and background mode this sets on the DC are used; the returned brush is
    // ignored.
    colourLabel(item.hwndItem, item.hDC);
    // The rectangle is copied because DrawTextW takes a non-const RECT.
    RECT place = item.rcItem;
    ::SetTextCharacterExtra(item.hDC, captionSpacing_);
    ::DrawTextW(item.hDC, rateCaption_.c_str(), -1, &place,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(item.hDC, previous);
}

}  // namespace mirenza
