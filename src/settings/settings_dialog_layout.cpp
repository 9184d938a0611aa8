/*
 * Holds the settings dialog's fixed layout in two languages, plus helpers that fit it to a screen.
 * layoutIn builds the same seven controls from one set of texts at compile time, so both languages
 * share places, fonts and colours. settingsDialogLayout hands out one of the two tables and
 * layoutOf finds a control in it. pixelsOf turns a place from twips into pixels, and grownToFit,
 * captionPlace and captionLetterSpacing then adapt labels to their measured text.
 */
#include "settings/settings_dialog_layout.h"

#include <algorithm>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

// One language's texts for the dialog's controls; the slider shows no text, so it takes none from
// here.
struct DialogTexts {
    std::string_view rateCaption;
    std::string_view lowMark;
    std::string_view highMark;
    std::string_view ok;
    std::string_view cancel;
    std::string_view credit;
};

constexpr DialogTexts kJapanese = {"Pomuru出現率", "低",    "高",
                                   "OK",           "ｷｬﾝｾﾙ", "Mirenza 星表: d3-celestial"};
// Above 80 the saucer stays away, so the slider's right end says so rather than "high".
constexpr DialogTexts kEnglish = {
    "Pomuru visits", "rare", "off", "OK", "Cancel", "Mirenza stars: d3-celestial"};

constexpr DialogFont kCaptionFont = {DialogFace::ProportionalMincho, 9.75, true};
constexpr DialogFont kMarkFont = {DialogFace::ProportionalGothic, 9, true};
constexpr DialogFont kTextFont = {DialogFace::ProportionalGothic, 9, false};

// Places are in twips within the client area of kSettingsDialogClientTwips; the entries' order is
// the tab order the header promises, so OK, Cancel and the slider come before the labels.
constexpr DialogLayout layoutIn(const DialogTexts& texts) {
    using enum DialogControl;
    return {{
        {OkButton,
         ControlKind::Button,
         {2400, 1200, 735, 225},
         texts.ok,
         kTextFont,
         TextColour::Platform,
         Fill::Platform},
        {CancelButton,
         ControlKind::Button,
         {2400, 1560, 735, 225},
         texts.cancel,
         kTextFont,
         TextColour::Platform,
         Fill::Platform},
        {RateSlider,
         ControlKind::Slider,
         {1560, 240, 1575, 180},
         "",
         kTextFont,
         TextColour::Platform,
         Fill::Platform},
        {RateCaption,
         ControlKind::Label,
         {360, 240, 1065, 195},
         texts.rateCaption,
         kCaptionFont,
         TextColour::Red,
         Fill::Transparent},
        {LowMark,
         ControlKind::Label,
         {1680, 480, 210, 180},
         texts.lowMark,
         kMarkFont,
         TextColour::Red,
         Fill::Transparent},
        {HighMark,
         ControlKind::Label,
         {2880, 480, 210, 180},
         texts.highMark,
         kMarkFont,
         TextColour::Red,
         Fill::Transparent},
        {CreditLabel,
         ControlKind::Label,
         {960, 1920, 2295, 255},
         texts.credit,
         kTextFont,
         TextColour::Yellow,
         Fill::ButtonText},
    }};
}

// Both tables are built at compile time, so the references handed out by settingsDialogLayout and
// layoutOf stay valid for the whole run.
constexpr DialogLayout kJapaneseLayout = layoutIn(kJapanese);
constexpr DialogLayout kEnglishLayout = layoutIn(kEnglish);

}  // namespace

std::string_view faceName(DialogFace face) {
    // Any face other than the Mincho one gets the Gothic name.
    return face == DialogFace::ProportionalMincho ? "ＭＳ Ｐ明朝" : "ＭＳ Ｐゴシック";
}

const DialogLayout& settingsDialogLayout(UiLanguage language) {
    // Any language other than Japanese gets the English texts.
    return language == UiLanguage::Japanese ? kJapaneseLayout : kEnglishLayout;
}

const ControlLayout& layoutOf(const DialogLayout& layout, DialogControl control) {
    // A linear search over seven entries; layoutIn puts each control in exactly once, so the first
    // match is the only one.
    const auto found = std::find_if(layout.begin(), layout.end(),
                                    [&](const ControlLayout& c) { return c.control == control; });
    if (found == layout.end()) {
        // Reached only for a control that the table does not hold.
        throw RunTimeError(RunTimeFault::ControlUnknown);
    }
    return *found;
}

Rect pixelsOf(const Rect& twips, const ScreenMetrics& screen) {
    // Horizontal values use the x ratio and vertical ones the y ratio; width and height are
    // converted on their own, not derived from converted right and bottom edges.
    const TwipsPerPixel perPixel = twipsPerPixel(screen);
    return {pixelsFromTwips(static_cast<float>(twips.left), perPixel.x),
            pixelsFromTwips(static_cast<float>(twips.top), perPixel.y),
            pixelsFromTwips(static_cast<float>(twips.width), perPixel.x),
            pixelsFromTwips(static_cast<float>(twips.height), perPixel.y)};
}

Rect grownToFit(Rect place, std::int32_t textWidth, std::int32_t textHeight) {
    // The place only grows: a text smaller than the place leaves it unchanged, and the left and
    // top edges never move.
    place.width = std::max(place.width, textWidth);
    place.height = std::max(place.height, textHeight);
    return place;
}

Rect captionPlace(const Rect& caption, const Rect& slider, std::int32_t textHeight) {
    // Example at 15 twips per pixel: the caption's left 360 becomes 24 and its width 1065 becomes
    // 71, while the slider's left 1560 becomes 104, so the width grows to 80.
    return grownToFit(caption, slider.left - caption.left, textHeight);
}

int captionLetterSpacing(const std::function<std::int32_t(int spacing)>& widthAt,
                         std::int32_t room) {
    // The letters move at most three pixels closer. If the text never fits, widthAt is called at
    // spacings 0, -1 and -2 and the result is -3 untested. Example: widths 100, 97 and 94 against
    // a room of 95 stop at -2.
    constexpr int kTightest = -3;
    int spacing = 0;
    while (spacing > kTightest && widthAt(spacing) > room) {
        --spacing;
    }
    return spacing;
}

}  // namespace mirenza
