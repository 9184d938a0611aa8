// The Monitors key of the settings file: span, each or primary, span for anything else.
#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

class MonitorChoiceTest : public TempSettingsFolder, public ::testing::Test {};

TEST_F(MonitorChoiceTest, ReadsTheThreeValuesAndTakesSpanForAnythingElse) {
    EXPECT_EQ(readStoredSettings(settingsFile_).monitors, MonitorChoice::Span) << "no file";
    const struct {
        const char* file;
        MonitorChoice choice;
    } kCases[] = {
        {"[Velloran Saver]\r\nMonitors=span\r\n", MonitorChoice::Span},
        {"[Velloran Saver]\r\nMonitors=each\r\n", MonitorChoice::Each},
        {"[Velloran Saver]\r\nMonitors=primary\r\n", MonitorChoice::Primary},
        {"[velloran saver]\nmonitors = PRIMARY\n", MonitorChoice::Primary},
        {"[Velloran Saver]\r\nMonitors=Each\r\n", MonitorChoice::Each},
        {"[Velloran Saver]\r\nMonitors=both\r\n", MonitorChoice::Span},
        {"[Velloran Saver]\r\nMonitors=\r\n", MonitorChoice::Span},
        {"[Velloran Saver]\r\nMonitors=eachx\r\n", MonitorChoice::Span},
        {"[Other]\r\nMonitors=each\r\n", MonitorChoice::Span},
        {"[Velloran Saver]\r\nPomuru=25\r\n", MonitorChoice::Span},
    };
    for (const auto& c : kCases) {
        writeBytes(folder_ / "Mirenza.ini", c.file);
        EXPECT_EQ(readStoredSettings(settingsFile_).monitors, c.choice) << c.file;
    }
}

}  // namespace
}  // namespace mirenza
