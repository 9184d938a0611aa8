#include "settings/settings_dialog_logic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// Every call the logic makes on the dialog, in order, as one line of text each.
class RecordingView : public SettingsDialogView {
public:
    WindowFrame outerFrame() const override { return frame; }
    void moveTo(Point topLeft) override {
        calls.push_back("move " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y));
    }
    void showSliderValue(std::int16_t value) override { record("slider", value); }
    void closeDialog() override { calls.push_back("close"); }
    void reportSaveFailure(const std::string& message) override {
        calls.push_back("failure " + message);
    }

    WindowFrame frame{232, 180, 1};
    std::vector<std::string> calls;

private:
    template <typename Number>
    void record(const char* what, Number value) {
        std::ostringstream line;
        line << what << ' ' << value;
        calls.push_back(line.str());
    }
};

class FixedScreen : public ScreenInfo {
public:
    ScreenMetrics screenMetrics() const override { return metrics; }
    ScreenMetrics metrics{1024, 768, 96, 96};
};

class SettingsDialogLogicTest : public testing::Test, protected TempSettingsFolder {
protected:
    // The calls of the load step after the one that places the dialog.
    std::vector<std::string> loadCalls(std::int32_t appearRate) {
        logic_.load(appearRate, settingsFile_, screen_);
        return {view_.calls.begin() + 1, view_.calls.end()};
    }

    std::int32_t storedRate() const {
        return getPrivateProfileInt(kSettingsSection, kAppearRateKey, -1, settingsFile_);
    }

    RecordingView view_;
    FixedScreen screen_;
    SettingsDialogLogic logic_{view_, UiLanguage::Japanese};
};

struct CentringCase {
    ScreenMetrics screen;
    WindowFrame dialog;
    const char* placement;
};

// Centred in twips, halves of a twip kept, then placed at the nearest unit of the view, halves
// to even.
TEST_F(SettingsDialogLogicTest, CentresTheOuterDialogOnTheScreen) {
    const CentringCase cases[] = {
        // 5940 x 4410 twips.
        {{1024, 768, 96, 96}, {232, 180, 1}, "move 396,294"},
        // 5977.5 x 4635 twips: 398.5 pixels.
        {{1024, 768, 96, 96}, {227, 150, 1}, "move 398,309"},
        // 7908 x 6078 twips at 12 twips a pixel: 506.5 pixels.
        {{1600, 1200, 120, 120}, {282, 187, 1}, "move 659,506"},
        // A view at 1.5 device pixels a unit, 15 twips: 10305 x 7875 twips.
        {{2400, 1800, 144, 144}, {226, 150, 1.5F}, "move 687,525"},
    };
    for (const CentringCase& c : cases) {
        RecordingView view;
        view.frame = c.dialog;
        FixedScreen screen;
        screen.metrics = c.screen;
        SettingsDialogLogic logic(view, UiLanguage::Japanese);
        logic.load(25, settingsFile_, screen);
        ASSERT_GE(view.calls.size(), 1u);
        EXPECT_EQ(view.calls.front(), c.placement)
            << c.screen.widthPx << " x " << c.screen.heightPx << " at " << c.screen.dpiX;
    }
}

struct LoadCase {
    const char* name;
    std::int32_t appearRate;
    std::vector<std::string> calls;
    std::int16_t sliderValue;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogLoadTest : public SettingsDialogLogicTest,
                               public testing::WithParamInterface<LoadCase> {};

// The rate text first gets the rate, or "0" outside 0..80; setting the slider then runs its change
// handler, which gives the rate text the slider's value, unless the slider already holds the rate.
// Either way OK stores what the slider shows, and nothing is written before.
TEST_P(SettingsDialogLoadTest, RateTextEndsWithTheSlidersValueWhichOkStores) {
    EXPECT_EQ(loadCalls(GetParam().appearRate), GetParam().calls);
    EXPECT_EQ(logic_.sliderValue(), GetParam().sliderValue);
    EXPECT_EQ(logic_.rateText(), std::to_string(GetParam().sliderValue));
    EXPECT_FALSE(fs::exists(settingsFile_)) << "nothing is written before OK";

    logic_.ok();
    EXPECT_EQ(view_.calls.back(), "close");
    EXPECT_EQ(storedRate(), GetParam().sliderValue);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, SettingsDialogLoadTest,
    testing::Values(
        LoadCase{"Default", 100, {"slider 100"}, 100}, LoadCase{"Rate25", 25, {"slider 25"}, 25},
        LoadCase{"Rate1RaisesNoChange", 1, {}, 1}, LoadCase{"Rate80", 80, {"slider 80"}, 80},
        LoadCase{"Rate81", 81, {"slider 81"}, 81}, LoadCase{"Rate90", 90, {"slider 90"}, 90},
        // Rates the slider cannot hold put it at its nearer end.
        LoadCase{"Zero", 0, {"slider 1"}, 1}, LoadCase{"Minus5", -5, {"slider 1"}, 1},
        LoadCase{"Rate150", 150, {"slider 100"}, 100},
        LoadCase{"Beyond16Bits", 70000, {"slider 100"}, 100},
        LoadCase{"MostNegative", std::numeric_limits<std::int32_t>::min(), {"slider 1"}, 1}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Each new value moves the thumb once and becomes the rate text; a value the slider already
// holds moves nothing.
TEST_F(SettingsDialogLogicTest, EveryNewSliderValueReachesTheRateText) {
    logic_.load(25, settingsFile_, screen_);
    view_.calls.clear();
    const struct {
        std::int32_t asked;
        const char* rateText;
    } kMoves[] = {{26, "26"}, {26, "26"}, {35, "35"}, {101, "100"}, {-3, "1"}};
    for (const auto& move : kMoves) {
        logic_.moveSlider(move.asked);
        EXPECT_EQ(logic_.rateText(), move.rateText) << move.asked;
    }
    EXPECT_EQ(view_.calls,
              (std::vector<std::string>{"slider 26", "slider 35", "slider 100", "slider 1"}));
}

TEST_F(SettingsDialogLogicTest, OkStoresTheRateTextAndCloses) {
    logic_.load(90, settingsFile_, screen_);
    logic_.moveSlider(35);
    logic_.ok();
    EXPECT_EQ(view_.calls.back(), "close");
    EXPECT_EQ(storedRate(), 35);
}

// A failed save names the file and the reason, keeps the dialog open and can be tried again.
TEST_F(SettingsDialogLogicTest, FailedSaveIsReportedAndCanBeRetried) {
    const fs::path missingFolder = folder_ / "missing";
    settingsFile_ = (missingFolder / "Mirenza.ini").string();
    const ProfileWriteResult written =
        writePrivateProfileString(kSettingsSection, kAppearRateKey, "25", settingsFile_);
    ASSERT_FALSE(written.ok);
    const std::string reason = saveFailureReason(UiLanguage::Japanese, written.failure);

    logic_.load(25, settingsFile_, screen_);
    logic_.ok();
    EXPECT_EQ(view_.calls.back(), "failure 設定を保存できませんでした。\nファイル：" +
                                      settingsFile_ + "\n理由：" + reason);
    EXPECT_FALSE(fs::exists(missingFolder));

    fs::create_directory(missingFolder);
    logic_.ok();
    EXPECT_EQ(view_.calls.back(), "close");
    EXPECT_EQ(storedRate(), 25);
}

// In every language but Japanese the report is English.
TEST_F(SettingsDialogLogicTest, FailedSaveIsReportedInEnglishOutsideJapanese) {
    settingsFile_ = (folder_ / "missing" / "Mirenza.ini").string();
    const ProfileWriteResult written =
        writePrivateProfileString(kSettingsSection, kAppearRateKey, "25", settingsFile_);
    ASSERT_FALSE(written.ok);
    const std::string reason = saveFailureReason(UiLanguage::English, written.failure);
    RecordingView view;
    SettingsDialogLogic logic(view, uiLanguageFor("de"));
    logic.load(25, settingsFile_, screen_);
    logic.ok();
    EXPECT_EQ(view.calls.back(), "failure The settings could not be saved.\nFile: " +
                                     settingsFile_ + "\nReason: " + reason);
}

// A per-user settings file's folders are made by the first save.
TEST_F(SettingsDialogLogicTest, OkCreatesThePerUserFolderWhenAskedTo) {
    const fs::path configHome = folder_ / "config";
    settingsFile_ = (configHome / "mirenza" / "Mirenza.ini").string();

    logic_.load(25, SaveTarget(settingsFile_, true), screen_);
    logic_.ok();

    EXPECT_EQ(view_.calls.back(), "close");
    EXPECT_EQ(storedRate(), 25);
}

TEST_F(SettingsDialogLogicTest, AFolderThatCannotBeCreatedIsReported) {
    writeBytes(folder_ / "config", "a file where the folder should be");
    settingsFile_ = utf8Path(folder_ / "config" / "mirenza" / "Mirenza.ini");
    const ProfileWriteResult created = createFolderOf(settingsFile_);
    ASSERT_FALSE(created.ok);
    const std::string reason = saveFailureReason(UiLanguage::Japanese, created.failure);

    logic_.load(25, SaveTarget(settingsFile_, true), screen_);
    logic_.ok();

    EXPECT_EQ(view_.calls.back(), "failure 設定を保存できませんでした。\nファイル：" +
                                      settingsFile_ + "\n理由：" + reason);
}

}  // namespace
}  // namespace mirenza
