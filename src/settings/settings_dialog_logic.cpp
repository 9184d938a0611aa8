#include "settings/settings_dialog_logic.h"

#include <algorithm>
#include <utility>

#include "display/saucer_appearance.h"
#include "platform/checked_math.h"
#include "platform/twips.h"
#include "settings/settings_file.h"

namespace mirenza {

namespace {

// Halved and subtracted in double precision, handed on in single precision.
float centredEdge(float screenTwips, float windowTwips) {
    return static_cast<float>(checkedDivide(screenTwips, 2.0) - checkedDivide(windowTwips, 2.0));
}

std::string saveFailureMessage(UiLanguage language, const std::string& settingsFile,
                               const SaveFailure& failure) {
    const std::string reason = saveFailureReason(language, failure);
    if (language == UiLanguage::Japanese) {
        return "設定を保存できませんでした。\nファイル：" + settingsFile + "\n理由：" + reason;
    }
    return "The settings could not be saved.\nFile: " + settingsFile + "\nReason: " + reason;
}

}  // namespace

SettingsDialogLogic::SettingsDialogLogic(SettingsDialogView& view, UiLanguage language)
    : view_(view), language_(language) {}

void SettingsDialogLogic::load(std::int32_t appearRate, SaveTarget settingsFile,
                               const ScreenInfo& screen) {
    settingsFile_ = std::move(settingsFile);
    centreOnScreen(screen);
    // Overwritten by the slider's change handler unless the rate is already the slider's value.
    rateText_ = std::to_string(effectiveAppearRate(appearRate));
    moveSlider(appearRate);
}

void SettingsDialogLogic::moveSlider(std::int32_t value) {
    if (value == sliderValue_) {
        return;
    }
    // A rate the slider cannot hold counts as a change even where the nearer end is where the
    // thumb already stands, so that the rate text always says what the slider shows.
    sliderValue_ =
        static_cast<std::int16_t>(std::clamp<std::int32_t>(value, kSliderMinimum, kSliderMaximum));
    view_.showSliderValue(sliderValue_);
    sliderChanged();
}

void SettingsDialogLogic::ok() {
    const ProfileWriteResult written = saveAppearRate(rateText_, settingsFile_);
    if (!written.ok) {
        view_.reportSaveFailure(saveFailureMessage(language_, settingsFile_.path, written.failure));
        return;
    }
    view_.closeDialog();
}

// The dialog is centred in twips, as its layout is given, and placed at the nearest unit.
void SettingsDialogLogic::centreOnScreen(const ScreenInfo& screen) {
    const ScreenMetrics metrics = screen.screenMetrics();
    const WindowFrame frame = view_.outerFrame();
    const TwipsPerPixel perPixel = twipsPerPixel(metrics);
    const TwipsPerPixel perUnit{perPixel.x * frame.devicePixelsPerUnit,
                                perPixel.y * frame.devicePixelsPerUnit};
    const float top = centredEdge(static_cast<float>(metrics.heightPx) * perPixel.y,
                                  static_cast<float>(frame.height) * perUnit.y);
    const float left = centredEdge(static_cast<float>(metrics.widthPx) * perPixel.x,
                                   static_cast<float>(frame.width) * perUnit.x);
    view_.moveTo({pixelsFromTwips(left, perUnit.x), pixelsFromTwips(top, perUnit.y)});
}

void SettingsDialogLogic::sliderChanged() {
    rateText_ = std::to_string(sliderValue_);
}

}  // namespace mirenza
