// A stored rate far beyond 32 bits saturates when read; the display and the settings dialog
// then take the saturated rate as any other rate out of their range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "display/display_fixture.h"
#include "hardening/hardening_settings.h"
#include "platform/profile_file.h"
#include "platform/runtime_services.h"
#include "settings/settings_dialog_logic.h"
#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

// Keeps what the checks below look at: the slider as shown, and how the dialog ended.
class QuietDialogView : public SettingsDialogView {
public:
    // The frame is fixed and moveTo does nothing, so placing the dialog on the XgaScreen changes
    // nothing the checks read.
    WindowFrame outerFrame() const override { return {232, 180, 1}; }
    void moveTo(Point) override {}
    void showSliderValue(std::int16_t value) override { shownSliderValue = value; }
    void closeDialog() override { closed = true; }
    void reportSaveFailure(const std::string& message) override { failure = message; }

    // Starts at 0, so the check against sliderEnd passes without a call to showSliderValue only if
    // that end is 0.
    std::int16_t shownSliderValue = 0;
    bool closed = false;
    // Stays empty unless a save fails; it is printed when the dialog does not close.
    std::string failure;
};

// A 1024 x 768 screen at 96 DPI.
class XgaScreen : public ScreenInfo {
public:
    ScreenMetrics screenMetrics() const override { return {1024, 768, 96, 96}; }
};

// stored is the text after the key, rate what reading it must give, and sliderEnd the slider's end
// the dialog must show.
struct SaturatedCase {
    const char* name;
    std::string stored;
    std::int32_t rate;
    std::int16_t sliderEnd;
};

void PrintTo(const SaturatedCase& c, std::ostream* os) {
    *os << c.name;
}

class SaturatedRateTest : public ::testing::TestWithParam<SaturatedCase>,
                          protected TempSettingsFolder {
protected:
    // The file spells the key in code page 932 while kAppearRateKey is the program's UTF-8
    // spelling, so this read passes only if the two are matched.
    std::int32_t readRate() const {
        return getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate,
                                    settingsFile_);
    }
};

TEST_P(SaturatedRateTest, TurnsTheSaucerOffAndOpensTheSliderAtItsNearerEnd) {
    const SaturatedCase& c = GetParam();
    const std::string file =
        "[Velloran Saver]\r\n" + std::string(hardening::kKeyShiftJis) + "=" + c.stored + "\r\n";
    writeBytes(settingsFile_, file);
    const std::int32_t rate = readRate();
    // Stops the case here, so the display and dialog checks run only on the saturated value.
    ASSERT_EQ(rate, c.rate);

    // A threshold of 0 is expected for the saturated rate, and the loop checks that it holds: over
    // 200 ticks the saucer never leaves Off and never gets a width.
    fixtures::DisplayRig rig(64, 48, Surface(480, 240, 0xFFFFFF), rate);
    EXPECT_EQ(rig.display.state().appearThreshold(), 0);
    for (int tick = 0; tick < 200; ++tick) {
        rig.display.tick();
        ASSERT_EQ(rig.display.saucer().phase, SaucerPhase::Off) << "tick " << tick;
        ASSERT_EQ(rig.display.saucer().width, 0) << "tick " << tick;
    }

    QuietDialogView view;
    SettingsDialogLogic dialog(view, UiLanguage::Japanese);
    const XgaScreen screen;
    // Loading clamps the rate to the nearer end: int32 max opens the slider at kSliderMaximum,
    // int32 min at kSliderMinimum.
    dialog.load(rate, settingsFile_, screen);
    EXPECT_EQ(dialog.sliderValue(), c.sliderEnd);
    EXPECT_EQ(view.shownSliderValue, c.sliderEnd);
    EXPECT_EQ(dialog.rateText(), std::to_string(c.sliderEnd));
    EXPECT_EQ(readBytes(settingsFile_), file) << "nothing is written before OK";

    // OK saves the clamped slider value, so the read that follows gives sliderEnd in place of the
    // saturated number.
    dialog.ok();
    EXPECT_TRUE(view.closed) << view.failure;
    EXPECT_EQ(readRate(), c.sliderEnd);
}

// 99999999999999 is far above 2147483647, so it saturates to int32 max, its negative to int32 min,
// and a megabyte of 7s also to max.
INSTANTIATE_TEST_SUITE_P(Rates, SaturatedRateTest,
                         ::testing::Values(SaturatedCase{"FourteenNines", "99999999999999",
                                                         std::numeric_limits<std::int32_t>::max(),
                                                         SettingsDialogLogic::kSliderMaximum},
                                           SaturatedCase{"MinusFourteenNines", "-99999999999999",
                                                         std::numeric_limits<std::int32_t>::min(),
                                                         SettingsDialogLogic::kSliderMinimum},
                                           SaturatedCase{"MegabyteOfDigits",
                                                         std::string(1 << 20, '7'),
                                                         std::numeric_limits<std::int32_t>::max(),
                                                         SettingsDialogLogic::kSliderMaximum}),
                         [](const ::testing::TestParamInfo<SaturatedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mirenza
