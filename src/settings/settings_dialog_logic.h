#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "platform/runtime_services.h"
#include "platform/ui_language.h"
#include "settings/settings_caption.h"
#include "settings/settings_location.h"

namespace mirenza {

// The dialog's outer frame, title bar included, in the units its view places windows in, and how
// many device pixels one such unit spans: 1 where windows are placed in device pixels, the
// screen's scale where they are placed in units independent of it.
struct WindowFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    float devicePixelsPerUnit = 1;
};

// The settings dialog as its logic drives it.
class SettingsDialogView {
public:
    virtual ~SettingsDialogView() = default;
    virtual WindowFrame outerFrame() const = 0;
    // Moves the outer frame's top-left corner there, in the frame's units.
    virtual void moveTo(Point topLeft) = 0;
    virtual void showSliderValue(std::int16_t value) = 0;
    virtual void closeDialog() = 0;
    // The dialog stays open, so that the user can try again or cancel.
    virtual void reportSaveFailure(const std::string& message) = 0;
};

// What the settings dialog does: where it opens, what the slider and the rate text hold, and what
// OK stores. Owns the slider's value and the rate text; the view shows the slider and never the
// rate text, which only OK reads.
class SettingsDialogLogic {
public:
    static constexpr std::int16_t kSliderMinimum = 1;
    static constexpr std::int16_t kSliderMaximum = 100;

    // Reports in the language's words.
    SettingsDialogLogic(SettingsDialogView& view, UiLanguage language);

    // The load step: centres the dialog on the screen, then sets the rate text and the slider from
    // the rate read at start-up. OK will store into the target's file.
    void load(std::int32_t appearRate, SaveTarget settingsFile, const ScreenInfo& screen);

    // Sets the slider's value; a value it cannot hold goes to its nearer end. Unless the value
    // asked for is the one already held, the slider's change handler runs.
    void moveSlider(std::int32_t value);

    // Stores the rate text and closes the dialog; a failed write leaves the dialog open and
    // reports the file and the reason.
    void ok();

    std::int16_t sliderValue() const { return sliderValue_; }
    const std::string& rateText() const { return rateText_; }

private:
    void centreOnScreen(const ScreenInfo& screen);
    void sliderChanged();

    SettingsDialogView& view_;
    UiLanguage language_;
    SaveTarget settingsFile_{""};
    std::int16_t sliderValue_ = kSliderMinimum;  // as the dialog is stored, before it loads
    std::string rateText_;
};

}  // namespace mirenza
