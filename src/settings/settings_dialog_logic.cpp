#include "settings/settings_dialog_logic.h"

#include <algorithm>
#include <utility>

#include "platform/checked_math.h"
#include "platform/profile_file.h"
#include "startup/program_texts.h"

namespace mirenza {

namespace {

// The highest rate at which the saucer appears; anything above, or below 0, switches it off.
constexpr std::int32_t kHighestAppearRate = 80;

// Halved and subtracted in double precision, handed on in single precision.
float centredEdge(float screenTwips, float windowTwips) {
    return static_cast<float>(checkedDivide(screenTwips, 2.0) - checkedDivide(windowTwips, 2.0));
}

std::string saveFailureMessage(const std::string& iniPath, const std::string& reason) {
    return "設定を保存できませんでした。\nファイル: " + iniPath + "\n理由: " + reason;
}

}  // namespace

SettingsDialogLogic::SettingsDialogLogic(SettingsDialogView& view) : view_(view) {}

void SettingsDialogLogic::load(std::int32_t appearRate, SaveTarget iniPath,
                               const ScreenInfo& screen) {
    iniPath_ = std::move(iniPath);
    centreOnScreen(screen);
    // Overwritten by the slider's change handler unless the rate is already the slider's value.
    setLabRitu(appearRate > kHighestAppearRate || appearRate < 0 ? "0"
                                                                 : std::to_string(appearRate));
    moveSlider(appearRate);
}

void SettingsDialogLogic::moveSlider(std::int32_t value) {
    if (value == sliderValue_) {
        return;
    }
    // A rate the slider cannot hold counts as a change even where the nearer end is where the
    // thumb already stands, so that labRitu always says what the slider shows.
    sliderValue_ =
        static_cast<std::int16_t>(std::clamp<std::int32_t>(value, kSliderMinimum, kSliderMaximum));
    view_.showSliderValue(sliderValue_);
    sliderChanged();
}

void SettingsDialogLogic::ok() {
    ProfileWriteResult written{true, {}};
    if (iniPath_.createsFolder) {
        written = createFolderOf(iniPath_.path);
    }
    if (written.ok) {
        written =
            writePrivateProfileString(kSettingsSection, kAppearRateKey, labRitu_, iniPath_.path);
    }
    if (!written.ok) {
        view_.reportSaveFailure(saveFailureMessage(iniPath_.path, written.reason));
        return;
    }
    view_.closeDialog();
}

void SettingsDialogLogic::centreOnScreen(const ScreenInfo& screen) {
    const float dialogHeight = view_.outerHeightTwips();
    view_.setTopTwips(centredEdge(screen.screenMetrics().heightTwips, dialogHeight));
    const float dialogWidth = view_.outerWidthTwips();
    view_.setLeftTwips(centredEdge(screen.screenMetrics().widthTwips, dialogWidth));
}

void SettingsDialogLogic::sliderChanged() {
    setLabRitu(std::to_string(sliderValue_));
}

void SettingsDialogLogic::setLabRitu(std::string text) {
    labRitu_ = std::move(text);
    view_.showLabRitu(labRitu_);
}

}  // namespace mirenza
