#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "platform/twips.h"
#include "platform/ui_language.h"

namespace mirenza {

// The settings dialog as both front ends build it: the client area and each control's place in
// twips, its text, font and colours. Texts are UTF-8.

inline constexpr Rect kSettingsDialogClientTwips = {0, 0, 3390, 2250};

enum class DialogControl {
    OkButton,
    CancelButton,
    RateSlider,
    RateCaption,
    LowMark,
    HighMark,
    CreditLabel,
};

enum class ControlKind {
    Label,
    Slider,
    Button,
};

// The two faces, by the names Japanese systems give them; a system without them substitutes a
// face with the Japanese characters.
enum class DialogFace {
    ProportionalGothic,
    ProportionalMincho,
};

std::string_view faceName(DialogFace face);

struct DialogFont {
    DialogFace face = DialogFace::ProportionalGothic;
    double points = 9;
    bool bold = false;
};

enum class TextColour {
    Red,
    Yellow,
    Platform,  // whatever the platform gives the kind of control
};

enum class Fill {
    Transparent,  // the dialog's picture shows through
    ButtonText,   // the system's button text colour
    Platform,
};

struct ControlLayout {
    DialogControl control;
    ControlKind kind;
    Rect twips;
    std::string_view text;
    DialogFont font;
    TextColour colour;
    Fill fill;
};

// Every control of the dialog in the language's texts, in tab order: OK, Cancel and the slider
// take the focus in this order, the labels take none.
using DialogLayout = std::array<ControlLayout, 7>;

const DialogLayout& settingsDialogLayout(UiLanguage language);

const ControlLayout& layoutOf(const DialogLayout& layout, DialogControl control);

// A place in twips as device pixels on a screen, each edge rounded half to even.
Rect pixelsOf(const Rect& twips, const ScreenMetrics& screen);

// A label's place grown to what its text needs in the font at hand, so that none is cut off.
Rect grownToFit(Rect place, std::int32_t textWidth, std::int32_t textHeight);

// The rate caption's place: all the room up to where the slider begins, as high as its text;
// captionLetterSpacing brings the letters closer where that room is too narrow for them.
Rect captionPlace(const Rect& caption, const Rect& slider, std::int32_t textHeight);

// How far apart the rate caption's letters stand, in pixels added to each advance: none where
// the text fits the room before the slider, else a pixel closer at a time while the letters
// stay readable. `widthAt` measures the caption at a spacing.
int captionLetterSpacing(const std::function<std::int32_t(int spacing)>& widthAt,
                         std::int32_t room);

}  // namespace mirenza
