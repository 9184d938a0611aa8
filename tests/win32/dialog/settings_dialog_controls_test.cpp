// The settings dialog's controls in the test's own process, where their fonts can be read, at
// the resolutions a monitor may have; and where a scroll request moves the slider.
#include "win32/settings_dialog_controls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "win32/settings_dialog.h"

namespace mirenza {
namespace {

// A parent for the controls, never shown.
class HostWindow {
public:
    HostWindow()
        : window_(::CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 400, 300, nullptr,
                                    nullptr, nullptr, nullptr)) {}
    ~HostWindow() { ::DestroyWindow(window_); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND window() const { return window_; }

private:
    HWND window_;
};

std::wstring textOf(HWND window) {
    wchar_t text[128] = {};
    ::GetWindowTextW(window, text, 128);
    return text;
}

HWND childWithText(HWND parent, const std::wstring& text) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (textOf(child) == text) {
            return child;
        }
    }
    ADD_FAILURE() << "no control with the text " << fromWide(text);
    return nullptr;
}

RECT placeOf(HWND control) {
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

struct Resolution {
    const char* name;
    float twipsPerPixel;
    LONG textHeight;     // pixels of 9 points
    LONG captionHeight;  // pixels of 9.75 points
    SIZE client;
    RECT okButton;
    RECT rateSlider;
};

class ControlsTest : public ::testing::TestWithParam<Resolution> {
protected:
    ScreenMetrics screen() const {
        const float perPixel = GetParam().twipsPerPixel;
        return {1024, 768, 1440 / perPixel, 1440 / perPixel};
    }
};

TEST_P(ControlsTest, TextsAreSetInTheJapaneseFacesTheyNameAndHaveTheirCharacters) {
    const HostWindow host;
    const SettingsDialogControls controls(host.window(), screen(), UiLanguage::Japanese);
    const struct {
        const wchar_t* text;
        const wchar_t* face;
        LONG height;
        LONG weight;
    } kFonts[] = {
        {L"Pomuru出現率", L"ＭＳ Ｐ明朝", GetParam().captionHeight, FW_BOLD},
        {L"低", L"ＭＳ Ｐゴシック", GetParam().textHeight, FW_BOLD},
        {L"高", L"ＭＳ Ｐゴシック", GetParam().textHeight, FW_BOLD},
        {L"OK", L"ＭＳ Ｐゴシック", GetParam().textHeight, FW_NORMAL},
        {L"ｷｬﾝｾﾙ", L"ＭＳ Ｐゴシック", GetParam().textHeight, FW_NORMAL},
        {L"Mirenza 星表: d3-celestial", L"ＭＳ Ｐゴシック", GetParam().textHeight, FW_NORMAL},
    };
    const HDC dc = ::GetDC(host.window());
    for (const auto& expected : kFonts) {
        SCOPED_TRACE(fromWide(expected.text));
        const auto font = reinterpret_cast<HFONT>(
            ::SendMessageW(childWithText(host.window(), expected.text), WM_GETFONT, 0, 0));
        LOGFONTW asked{};
        ASSERT_EQ(::GetObjectW(font, sizeof asked, &asked), static_cast<int>(sizeof asked));
        EXPECT_STREQ(asked.lfFaceName, expected.face);
        EXPECT_EQ(asked.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(std::abs(asked.lfHeight), expected.height);
        EXPECT_EQ(asked.lfWeight, expected.weight);

        // The face the system picks for that name has every character of the text.
        const HGDIOBJ previous = ::SelectObject(dc, font);
        const std::wstring text = expected.text;
        std::vector<WORD> glyphs(text.size());
        ASSERT_EQ(::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                     GGI_MARK_NONEXISTING_GLYPHS),
                  text.size());
        for (const WORD glyph : glyphs) {
            EXPECT_NE(glyph, 0xFFFF);
        }
        ::SelectObject(dc, previous);
    }
    ::ReleaseDC(host.window(), dc);
}

TEST_P(ControlsTest, PlacesFollowTheResolution) {
    const HostWindow host;
    const SettingsDialogControls controls(host.window(), screen(), UiLanguage::Japanese);
    const SIZE client = settingsDialogClientSize(screen());
    EXPECT_EQ(client.cx, GetParam().client.cx);
    EXPECT_EQ(client.cy, GetParam().client.cy);
    const RECT ok = placeOf(controls.okButton());
    EXPECT_TRUE(::EqualRect(&ok, &GetParam().okButton))
        << ok.left << "," << ok.top << "," << ok.right << "," << ok.bottom;
    const RECT slider = placeOf(controls.rateSlider());
    EXPECT_TRUE(::EqualRect(&slider, &GetParam().rateSlider))
        << slider.left << "," << slider.top << "," << slider.right << "," << slider.bottom;
    // The caption may grow with its face, but ends where the slider begins.
    const RECT caption = placeOf(childWithText(host.window(), L"Pomuru出現率"));
    EXPECT_EQ(caption.right, slider.left);
}

std::wstring classOf(HWND window) {
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    return name;
}

SIZE extentOf(HDC dc, HWND control, const std::wstring& text, int letterSpacing = 0) {
    const HGDIOBJ previous =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    ::SetTextCharacterExtra(dc, letterSpacing);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SetTextCharacterExtra(dc, 0);
    ::SelectObject(dc, previous);
    return extent;
}

// Every language but Japanese gets English texts: each whole within its control, no label in
// the slider's way or past the dialog's edge, at every resolution.
TEST_P(ControlsTest, EnglishTextsFitTheirPlaces) {
    const HostWindow host;
    const SettingsDialogControls controls(host.window(), screen(), UiLanguage::English);
    const SIZE client = settingsDialogClientSize(screen());
    const RECT slider = placeOf(controls.rateSlider());
    const HWND caption = childWithText(host.window(), L"Pomuru visits");
    const HDC dc = ::GetDC(host.window());
    int checked = 0;
    for (HWND child = ::GetWindow(host.window(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = textOf(child);
        if ((::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0 || text.empty()) {
            continue;
        }
        SCOPED_TRACE(fromWide(text));
        const RECT place = placeOf(child);
        // The caption's letters stand as close as its rule puts them for the room it has.
        const int spacing =
            child == caption
                ? captionLetterSpacing([&](int s) { return extentOf(dc, child, text, s).cx; },
                                       slider.left - place.left)
                : 0;
        const SIZE extent = extentOf(dc, child, text, spacing);
        const bool button = classOf(child) == L"Button";
        // A button's frame takes a few pixels on each side.
        EXPECT_LE(extent.cx + (button ? 4 : 0), place.right - place.left);
        EXPECT_LE(extent.cy, place.bottom - place.top);
        EXPECT_LE(place.right, client.cx);
        RECT common{};
        EXPECT_FALSE(::IntersectRect(&common, &place, &slider));
        ++checked;
    }
    ::ReleaseDC(host.window(), dc);
    EXPECT_EQ(checked, 6);
}

// The English texts, the caption's among them, stand in the one face the system picks for its
// message font, also where that font's name finds no face and the mapper goes by the family.
TEST_P(ControlsTest, EnglishTextsShareTheMessageFontsFace) {
    const HostWindow host;
    const SettingsDialogControls controls(host.window(), screen(), UiLanguage::English);
    const HDC dc = ::GetDC(host.window());
    std::set<std::wstring> faces;
    for (HWND child = ::GetWindow(host.window(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0 || textOf(child).empty()) {
            continue;
        }
        const HGDIOBJ previous =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        ::GetTextFaceW(dc, LF_FACESIZE, face);
        ::SelectObject(dc, previous);
        faces.insert(face);
    }
    ::ReleaseDC(host.window(), dc);
    std::string names;
    for (const std::wstring& face : faces) {
        names += " \"" + fromWide(face) + "\"";
    }
    EXPECT_EQ(faces.size(), 1u) << "faces:" << names;
}

INSTANTIATE_TEST_SUITE_P(
    Dpi, ControlsTest,
    ::testing::Values(
        // 96 DPI: the layout's own pixels.
        Resolution{"Dpi96", 15, 12, 13, {226, 150}, {160, 80, 209, 95}, {104, 16, 209, 28}},
        // 120 DPI: 735 x 225 twips are 61.25 x 18.75 pixels, 9.75 points are 16.25; halves
        // round to the even neighbour (3390 twips are 282.5 pixels).
        Resolution{"Dpi120", 12, 15, 16, {282, 188}, {200, 100, 261, 119}, {130, 20, 261, 35}},
        // 144 DPI: 735 x 225 twips are 73.5 x 22.5 pixels, 9.75 points are 19.5.
        Resolution{"Dpi144", 10, 18, 20, {339, 225}, {240, 120, 314, 142}, {156, 24, 314, 42}},
        // 192 DPI: whole pixels again, twice the layout's own.
        Resolution{"Dpi192", 7.5, 24, 26, {452, 300}, {320, 160, 418, 190}, {208, 32, 418, 56}}),
    [](const ::testing::TestParamInfo<Resolution>& info) { return info.param.name; });

TEST(SliderTargetTest, ArrowsStepByOneTheTroughByTenAndTheThumbOnlyWhenLetGo) {
    const struct {
        int request;
        std::int32_t value;
        std::int32_t thumb;
        std::optional<std::int32_t> target;
    } kCases[] = {
        {SB_LINELEFT, 25, 0, 24},
        {SB_LINERIGHT, 25, 0, 26},
        {SB_PAGELEFT, 25, 0, 15},
        {SB_PAGERIGHT, 25, 0, 35},
        {SB_LEFT, 25, 0, 1},
        {SB_RIGHT, 25, 0, 100},
        {SB_THUMBPOSITION, 25, 60, 60},
        {SB_THUMBTRACK, 25, 60, std::nullopt},
        {SB_ENDSCROLL, 25, 0, std::nullopt},
        // Beyond the ends: the logic puts the slider at the nearer one.
        {SB_PAGERIGHT, 95, 0, 105},
        {SB_LINELEFT, 1, 0, 0},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(sliderTarget(c.request, c.value, c.thumb), c.target)
            << "request " << c.request << " from " << c.value;
    }
}

}  // namespace
}  // namespace mirenza
