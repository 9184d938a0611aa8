#include "win32/settings_dialog_controls.h"

#include <algorithm>
#include <cwchar>

#include "platform/checked_math.h"
#include "platform/rect.h"
#include "platform/run_time_error.h"
#include "settings/settings_dialog_logic.h"

namespace mirenza {

namespace {

// The layout is in twips, whatever the resolution.
constexpr Rect kClientArea = {0, 0, 3390, 2250};
constexpr Rect kRateCaptionPlace = {360, 240, 1065, 195};
constexpr Rect kRateSliderPlace = {1560, 240, 1575, 180};
constexpr Rect kLowMarkPlace = {1680, 480, 210, 180};
constexpr Rect kHighMarkPlace = {2880, 480, 210, 180};
constexpr Rect kRateTextPlace = {1200, 480, 210, 195};
constexpr Rect kOkButtonPlace = {2400, 1200, 735, 225};
constexpr Rect kCancelButtonPlace = {2400, 1560, 735, 225};
constexpr Rect kCreditLabelPlace = {960, 1920, 2295, 255};

constexpr float kTwipsPerPoint = 20.0f;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

struct JapaneseFace {
    const wchar_t* name;
    BYTE family;
};
constexpr JapaneseFace kProportionalGothic = {L"ＭＳ Ｐゴシック", FF_SWISS};
constexpr JapaneseFace kProportionalMincho = {L"ＭＳ Ｐ明朝", FF_ROMAN};

RECT pixelsOf(const Rect& place, const ScreenMetrics& screen) {
    const int left = pixelsFromTwips(static_cast<float>(place.left), screen.twipsPerPixelX);
    const int top = pixelsFromTwips(static_cast<float>(place.top), screen.twipsPerPixelY);
    return {left, top,
            left + pixelsFromTwips(static_cast<float>(place.width), screen.twipsPerPixelX),
            top + pixelsFromTwips(static_cast<float>(place.height), screen.twipsPerPixelY)};
}

// Japanese faces by their own names; where a face is missing, the system's substitutes for the
// name (or its font mapper) pick one with the Japanese characters.
GdiObject<HFONT> japaneseFont(const JapaneseFace& face, float points, int weight,
                              const ScreenMetrics& screen) {
    const int height = -pixelsFromTwips(points * kTwipsPerPoint, screen.twipsPerPixelY);
    const HFONT font = ::CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     VARIABLE_PITCH | face.family, face.name);
    if (font == nullptr) {
        throw RunTimeError("the settings dialog's fonts cannot be made");
    }
    return GdiObject<HFONT>(font);
}

HWND makeControl(HWND dialog, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id,
                 const RECT& place, HFONT font) {
    const HWND control = ::CreateWindowExW(
        0, windowClass, text, WS_CHILD | style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) {
        throw RunTimeError("the settings dialog's controls cannot be made");
    }
    if (font != nullptr) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

constexpr wchar_t kRateCaption[] = L"Pomuru出現率";

// The size of a text in a font, its letters `letterSpacing` pixels further apart.
SIZE textExtent(HWND window, const wchar_t* text, HFONT font, int letterSpacing = 0) {
    const HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    ::SetTextCharacterExtra(dc, letterSpacing);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text, static_cast<int>(std::wcslen(text)), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return extent;
}

// A label grows to what its text needs in the font at hand, so that none is cut off.
RECT grownToFit(RECT place, SIZE text) {
    place.right = std::max(place.right, place.left + text.cx);
    place.bottom = std::max(place.bottom, place.top + text.cy);
    return place;
}

HWND makeLabel(HWND dialog, const wchar_t* text, const RECT& place, HFONT font) {
    return makeControl(dialog, L"STATIC", text, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, -1,
                       grownToFit(place, textExtent(dialog, text, font)), font);
}

// The letters come closer, a pixel at a time, until the text fits the room; a face whose
// letters are that much wider than the layout's gets no further than a few pixels.
int letterSpacingToFit(HWND window, const wchar_t* text, HFONT font, LONG room) {
    constexpr int kTightest = -3;
    int spacing = 0;
    while (spacing > kTightest && textExtent(window, text, font, spacing).cx > room) {
        --spacing;
    }
    return spacing;
}

HWND makeButton(HWND dialog, const wchar_t* text, int id, const ScreenMetrics& screen,
                const Rect& place, HFONT font) {
    return makeControl(dialog, L"BUTTON", text, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, id,
                       pixelsOf(place, screen), font);
}

HWND makeRateSlider(HWND dialog, const ScreenMetrics& screen) {
    const HWND slider = makeControl(
        dialog, L"SCROLLBAR", nullptr, WS_VISIBLE | WS_TABSTOP | SBS_HORZ,
        SettingsDialogControls::kRateSliderId, pixelsOf(kRateSliderPlace, screen), nullptr);
    // No page size: with one the thumb could not reach the maximum.
    SCROLLINFO range{};
    range.cbSize = sizeof range;
    range.fMask = SIF_RANGE | SIF_POS;
    range.nMin = SettingsDialogLogic::kSliderMinimum;
    range.nMax = SettingsDialogLogic::kSliderMaximum;
    range.nPos = SettingsDialogLogic::kSliderMinimum;
    ::SetScrollInfo(slider, SB_CTL, &range, FALSE);
    return slider;
}

// The caption grows, but not into the slider: it ends where the slider begins, and draws itself
// to bring its letters closer where they need more room.
HWND makeRateCaption(HWND dialog, const ScreenMetrics& screen, HFONT font) {
    RECT place =
        grownToFit(pixelsOf(kRateCaptionPlace, screen), textExtent(dialog, kRateCaption, font));
    place.right = std::min(place.right, pixelsOf(kRateSliderPlace, screen).left);
    return makeControl(dialog, L"STATIC", kRateCaption, WS_VISIBLE | SS_OWNERDRAW, -1, place, font);
}

}  // namespace

int pixelsFromTwips(float twips, float twipsPerPixel) {
    return roundToLong(checkedDivide(twips, twipsPerPixel));
}

SIZE settingsDialogClientSize(const ScreenMetrics& screen) {
    const RECT client = pixelsOf(kClientArea, screen);
    return {client.right - client.left, client.bottom - client.top};
}

SettingsDialogControls::SettingsDialogControls(HWND dialog, const ScreenMetrics& screen)
    : captionFont_(japaneseFont(kProportionalMincho, 9.75f, FW_BOLD, screen)),
      markFont_(japaneseFont(kProportionalGothic, 9.0f, FW_BOLD, screen)),
      rateTextFont_(japaneseFont(kProportionalGothic, 9.75f, FW_NORMAL, screen)),
      textFont_(japaneseFont(kProportionalGothic, 9.0f, FW_NORMAL, screen)),
      okButton_(makeButton(dialog, L"OK", kOkButtonId, screen, kOkButtonPlace, textFont_.get())),
      cancelButton_(makeButton(dialog, L"ｷｬﾝｾﾙ", kCancelButtonId, screen, kCancelButtonPlace,
                               textFont_.get())),
      rateSlider_(makeRateSlider(dialog, screen)),
      rateCaption_(makeRateCaption(dialog, screen, captionFont_.get())),
      lowMark_(makeLabel(dialog, L"低", pixelsOf(kLowMarkPlace, screen), markFont_.get())),
      highMark_(makeLabel(dialog, L"高", pixelsOf(kHighMarkPlace, screen), markFont_.get())),
      // The rate text carries the rate to OK; the user never sees it.
      rateText_(makeControl(dialog, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, -1,
                            pixelsOf(kRateTextPlace, screen), rateTextFont_.get())),
      creditLabel_(makeLabel(dialog, L"Mirenza 星表: d3-celestial",
                             pixelsOf(kCreditLabelPlace, screen), textFont_.get())) {}

HBRUSH SettingsDialogControls::colourLabel(HWND label, HDC dc) const {
    if (label == creditLabel_) {
        ::SetTextColor(dc, kYellow);
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        return ::GetSysColorBrush(COLOR_BTNTEXT);
    }
    if (label == rateText_) {
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
        return ::GetSysColorBrush(COLOR_WINDOW);
    }
    // The caption and the marks are red over the picture, which shows through around them.
    ::SetTextColor(dc, kRed);
    ::SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void SettingsDialogControls::drawRateCaption(const DRAWITEMSTRUCT& item) const {
    const HGDIOBJ previous = ::SelectObject(item.hDC, captionFont_.get());
    colourLabel(item.hwndItem, item.hDC);
    RECT place = item.rcItem;
    ::SetTextCharacterExtra(item.hDC,
                            letterSpacingToFit(item.hwndItem, kRateCaption, captionFont_.get(),
                                               place.right - place.left));
    ::DrawTextW(item.hDC, kRateCaption, -1, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(item.hDC, previous);
}

}  // namespace mirenza
