#include "settings/settings_dialog_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace mirenza {
namespace {

ScreenMetrics atTwipsPerPixel(float perPixel) {
    return {1024, 768, 1440 / perPixel, 1440 / perPixel};
}

TEST(SettingsDialogLayout, PlacesTurnIntoPixelsRoundingHalvesToEven) {
    const Rect okButton = {2400, 1200, 735, 225};
    const struct {
        float twipsPerPixel;
        Rect pixels;
    } kCases[] = {
        {15, {160, 80, 49, 15}},   // 96 DPI: the layout's own pixels
        {12, {200, 100, 61, 19}},  // 120 DPI: 61.25 x 18.75
        {10, {240, 120, 74, 22}},  // 144 DPI: 73.5 x 22.5
    };
    for (const auto& c : kCases) {
        const Rect shown = pixelsOf(okButton, atTwipsPerPixel(c.twipsPerPixel));
        EXPECT_EQ(shown.left, c.pixels.left) << c.twipsPerPixel;
        EXPECT_EQ(shown.top, c.pixels.top) << c.twipsPerPixel;
        EXPECT_EQ(shown.width, c.pixels.width) << c.twipsPerPixel;
        EXPECT_EQ(shown.height, c.pixels.height) << c.twipsPerPixel;
    }
    const Rect client = pixelsOf(kSettingsDialogClientTwips, atTwipsPerPixel(10));
    EXPECT_EQ(client.width, 339);
    EXPECT_EQ(client.height, 225);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// In every language: each control once, inside the client area, none over another, the focus
// going OK, Cancel, slider, and a text on every control but the slider.
TEST(SettingsDialogLayout, EveryControlOnceInsideTheDialogAndClearOfTheOthers) {
    const Rect client = kSettingsDialogClientTwips;
    for (const UiLanguage language : {UiLanguage::Japanese, UiLanguage::English}) {
        const DialogLayout& layout = settingsDialogLayout(language);
        EXPECT_EQ(layout[0].control, DialogControl::OkButton);
        EXPECT_EQ(layout[1].control, DialogControl::CancelButton);
        EXPECT_EQ(layout[2].control, DialogControl::RateSlider);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const ControlLayout& control = layout[i];
            SCOPED_TRACE(std::string(control.text) + " #" + std::to_string(i));
            EXPECT_EQ(&layoutOf(layout, control.control), &control);
            EXPECT_GE(control.twips.left, client.left);
            EXPECT_GE(control.twips.top, client.top);
            EXPECT_LE(control.twips.left + control.twips.width, client.left + client.width);
            EXPECT_LE(control.twips.top + control.twips.height, client.top + client.height);
            EXPECT_EQ(control.text.empty(), control.kind == ControlKind::Slider);
            for (std::size_t j = i + 1; j < layout.size(); ++j) {
                EXPECT_FALSE(overlap(control.twips, layout[j].twips)) << layout[j].text;
            }
        }
    }
}

// The Japanese texts are the dialog's own; the English ones say the same in English.
TEST(SettingsDialogLayout, TextsOfEachLanguage) {
    const struct {
        UiLanguage language;
        DialogControl control;
        std::string_view text;
    } kCases[] = {
        {UiLanguage::Japanese, DialogControl::RateCaption, "Pomuru出現率"},
        {UiLanguage::Japanese, DialogControl::LowMark, "低"},
        {UiLanguage::Japanese, DialogControl::HighMark, "高"},
        {UiLanguage::Japanese, DialogControl::OkButton, "OK"},
        {UiLanguage::Japanese, DialogControl::CancelButton, "ｷｬﾝｾﾙ"},
        {UiLanguage::English, DialogControl::RateCaption, "Pomuru visits"},
        {UiLanguage::English, DialogControl::LowMark, "rare"},
        {UiLanguage::English, DialogControl::HighMark, "off"},
        {UiLanguage::English, DialogControl::CancelButton, "Cancel"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(layoutOf(settingsDialogLayout(c.language), c.control).text, c.text) << c.text;
    }
}

// However wide its text, the caption takes the room up to the slider and not a pixel of the
// slider's, so that no letter is cut at an edge of its own.
TEST(SettingsDialogLayout, CaptionTakesTheRoomUpToTheSlider) {
    const Rect caption = {24, 16, 71, 13};
    const Rect slider = {104, 16, 105, 12};
    for (const std::int32_t textHeight : {12, 13, 15}) {
        const Rect place = captionPlace(caption, slider, textHeight);
        EXPECT_EQ(place.left, 24);
        EXPECT_EQ(place.top, 16);
        EXPECT_EQ(place.width, 80);
        EXPECT_EQ(place.height, std::max(13, textHeight));
    }
}

TEST(SettingsDialogLayout, CaptionLettersComeCloserOnlyAsFarAsNeeded) {
    // A text of 10 letters, 85 pixels wide as the face sets it: each pixel of spacing moves
    // its end by 10.
    const auto widthAt = [](int spacing) { return 85 + 10 * spacing; };
    const struct {
        std::int32_t room;
        int spacing;
    } kCases[] = {{90, 0}, {85, 0}, {84, -1}, {75, -1}, {70, -2}, {60, -3}, {10, -3}};
    for (const auto& c : kCases) {
        EXPECT_EQ(captionLetterSpacing(widthAt, c.room), c.spacing) << c.room;
    }
}

TEST(UiLanguage, JapaneseForJapaneseAndEnglishForEveryOtherLanguage) {
    const std::map<std::string, UiLanguage> kCases = {
        {"ja", UiLanguage::Japanese}, {"en", UiLanguage::English}, {"de", UiLanguage::English},
        {"", UiLanguage::English},    {"jv", UiLanguage::English},
    };
    for (const auto& [language, expected] : kCases) {
        EXPECT_EQ(uiLanguageFor(language), expected) << language;
    }
}

}  // namespace
}  // namespace mirenza
