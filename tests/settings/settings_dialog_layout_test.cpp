#include "settings/settings_dialog_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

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

// The languages differ in their texts only: every control keeps its place, font and colours.
TEST(SettingsDialogLayout, EveryLanguageHasTheSameControlsInTheSamePlaces) {
    const auto& japanese = settingsDialogLayout(UiLanguage::Japanese);
    const auto& english = settingsDialogLayout(UiLanguage::English);
    for (std::size_t i = 0; i < japanese.size(); ++i) {
        const ControlLayout& ja = japanese[i];
        const ControlLayout& en = english[i];
        SCOPED_TRACE(std::string(ja.text));
        EXPECT_EQ(ja.control, en.control);
        EXPECT_EQ(ja.kind, en.kind);
        EXPECT_EQ(ja.twips.left, en.twips.left);
        EXPECT_EQ(ja.twips.top, en.twips.top);
        EXPECT_EQ(ja.twips.width, en.twips.width);
        EXPECT_EQ(ja.twips.height, en.twips.height);
        EXPECT_EQ(ja.font.face, en.font.face);
        EXPECT_EQ(ja.font.points, en.font.points);
        EXPECT_EQ(ja.font.bold, en.font.bold);
        EXPECT_EQ(ja.colour, en.colour);
        EXPECT_EQ(ja.fill, en.fill);
        // Every control but the slider says something in both languages.
        const bool showsText = ja.kind != ControlKind::Slider;
        EXPECT_EQ(!ja.text.empty(), showsText);
        EXPECT_EQ(!en.text.empty(), showsText);
    }
    EXPECT_EQ(&layoutOf(japanese, DialogControl::CancelButton), &japanese[1]);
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
    EXPECT_EQ(runTimeErrorMessage(UiLanguage::Japanese, "overflow"), "実行時エラー: overflow");
    EXPECT_EQ(runTimeErrorMessage(UiLanguage::English, "overflow"), "Run-time error: overflow");
}

}  // namespace
}  // namespace mirenza
