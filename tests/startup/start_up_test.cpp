/*
 * Runs startUp against fakes and a real settings file in a temporary folder, and checks which mode
 * entry it reaches with which rate, language and host window. FakeWindows answers the caption and
 * claim checks and logs each of them in order. FakeProgram supplies the command line, directory
 * and environment, and counts directory lookups. RecordingModes writes each entry call as one line
 * of text. Each test sets up the fakes, calls run and compares the logs, so the order of the
 * checks is part of what is tested.
 */
#include "startup/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "display/saver_display.h"
#include "platform/profile_file.h"
#include "preview/preview_geometry.h"
#include "settings/settings_dialog_logic.h"
#include "settings/settings_file.h"

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// Records the order of what start-up asks, and can refuse the claim as if another start had it.
class FakeWindows : public WindowFinder, public InstanceClaim {
public:
    // Logs every caption asked for, so tests can check both the order and the count. The list is
    // mutable because this override is const.
    bool topLevelWindowExists(std::string_view caption) const override {
        lookedUp.emplace_back(caption);
        return existing.count(std::string(caption)) > 0;
    }
    // Logs "claim" in the same list as the captions, which shows where the claim came among the
    // lookups. Setting claimFree to false plays another start that already holds the claim.
    bool claimInstance() override {
        lookedUp.emplace_back("claim");
        return claimFree;
    }
    std::set<std::string> existing;
    bool claimFree = true;
    mutable std::vector<std::string> lookedUp;
};

class FakeProgram : public ProgramInfo {
public:
    std::string commandLineText() const override { return commandLine; }
    std::string programDirectory() const override {
        // Each lookup is counted, so a test can prove that start-up never went looking for the
        // settings file.
        ++directoryLookUps;
        return directory;
    }
    // An unset variable reads as the empty string, the same as one set to empty.
    std::string environmentVariable(std::string_view name) const override {
        const auto found = environment.find(std::string(name));
        return found != environment.end() ? found->second : "";
    }
    std::string commandLine;
    std::string directory;
    std::map<std::string, std::string> environment;
    // The settings file is found through the program's directory.
    mutable int directoryLookUps = 0;
};

class RecordingModes : public ModeEntries {
public:
    bool drawsInLockerWindows() const override { return lockerWindows; }
    // The host window is appended only when one is given, for example "full-screen 25 in 77".
    void startFullScreen(const RunSettings& settings,
                         std::optional<std::uint32_t> hostWindow) override {
        languages.push_back(settings.language);
        calls.push_back("full-screen " + std::to_string(settings.appearRate) +
                        (hostWindow ? " in " + std::to_string(*hostWindow) : ""));
    }
    // The path is appended in full, and a suffix is added when the target would create its folder.
    // No expectation in these tests carries that suffix.
    void startSettings(const RunSettings& settings, const SaveTarget& settingsFile) override {
        languages.push_back(settings.language);
        calls.push_back("settings " + std::to_string(settings.appearRate) + " " +
                        settingsFile.path +
                        (settingsFile.createsFolder ? " creating its folder" : ""));
    }
    void startPreview(const RunSettings& settings, std::int32_t handle) override {
        languages.push_back(settings.language);
        calls.push_back("preview " + std::to_string(handle));
    }
    bool lockerWindows = true;
    std::vector<std::string> calls;
    std::vector<std::string> languages;
};

class StartUpTest : public ::testing::Test {
protected:
    // The folder name joins gtest's random seed and the test's name, so tests do not share a
    // folder. The program's directory points there, so the settings file start-up reads is this
    // folder's Mirenza.ini.
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("mirenza-startup-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
        program_.directory = directory_.string();
    }
    // Removes the settings file along with the folder.
    void TearDown() override { fs::remove_all(directory_); }

    std::string settingsFile() const { return (directory_ / "Mirenza.ini").string(); }

    // Writes through the same profile API the program reads with. A failed ASSERT here returns
    // only from this helper.
    void storeRate(const std::string& text) {
        ASSERT_TRUE(
            writePrivateProfileString(kSettingsSection, kAppearRateKey, text, settingsFile()).ok);
    }

    // The one windows_ object serves as both the WindowFinder and the InstanceClaim.
    void run(const std::string& commandLine) {
        program_.commandLine = commandLine;
        startUp(windows_, windows_, program_, modes_);
    }

    fs::path directory_;
    FakeWindows windows_;
    FakeProgram program_;
    RecordingModes modes_;
};

// The stored 25 reaches every mode that shows it. "/p 0x10" reaches the preview as 16. Empty text
// and "/c:99" both open settings on the settings file's path.
TEST_F(StartUpTest, EachModeReachesItsEntryWithTheStoredRate) {
    storeRate("25");
    const struct {
        const char* commandLine;
        std::string call;
    } cases[] = {
        {"/s", "full-screen 25"},
        {"/S", "full-screen 25"},
        {"/p 1234", "preview 1234"},
        {"/p 0x10", "preview 16"},
        {"", "settings 25 " + settingsFile()},
        {"/c:99", "settings 25 " + settingsFile()},
    };
    for (const auto& c : cases) {
        modes_.calls.clear();
        run(c.commandLine);
        EXPECT_EQ(modes_.calls, std::vector<std::string>{c.call}) << c.commandLine;
    }
}

// With no stored rate the rate is 100.
TEST_F(StartUpTest, WithoutASettingsFileTheRateIs100) {
    run("/s");
    EXPECT_EQ(modes_.calls, std::vector<std::string>{"full-screen 100"});
}

// None of the four texts reaches any entry.
TEST_F(StartUpTest, AnUnknownArgumentShowsNothing) {
    storeRate("7");
    for (const char* commandLine : {"/a", "-s", "s", "/x"}) {
        run(commandLine);
    }
    EXPECT_TRUE(modes_.calls.empty());
}

// For each caption in turn, four runs go through while that caption's window exists. The expected
// log traces them: "/s", "/c" and "" each claim first and then look up both captions, while "/p 5"
// skips the claim and looks up only the captions, which gives 11 entries. directoryLookUps is
// never reset, so 0 holds across both rounds.
TEST_F(StartUpTest, ARunningInstanceEndsStartUpBeforeAnythingElse) {
    storeRate("25");
    for (const auto& caption : {std::string(kSaverCaption), std::string(kSettingsCaption)}) {
        windows_.existing = {caption};
        windows_.lookedUp.clear();
        for (const char* commandLine : {"/s", "/c", "/p 5", ""}) {
            run(commandLine);
        }
        EXPECT_EQ(program_.directoryLookUps, 0) << "the settings file must not be read";
        EXPECT_TRUE(modes_.calls.empty());
        // Both captions are looked up every time, the saver's first, after the claim of a run
        // that would show a captioned window.
        const std::string saver(kSaverCaption);
        const std::string settings(kSettingsCaption);
        EXPECT_EQ(windows_.lookedUp,
                  (std::vector<std::string>{"claim", saver, settings, "claim", saver, settings,
                                            saver, settings, "claim", saver, settings}));
    }
}

// Another start holds the claim: one that would show the saver or the dialog at the top level
// ends before anything else, while the saver inside a host and the preview go on.
TEST_F(StartUpTest, AClaimHeldElsewhereStopsOnlyTheWindowsThatMarkAnInstance) {
    // Every run below finds the claim already taken.
    windows_.claimFree = false;
    const struct {
        const char* commandLine;
        std::vector<std::string> calls;
    } cases[] = {
        {"/s", {}},
        {"/c", {}},
        {"", {}},
        {"/s -window-id 77", {"full-screen 100 in 77"}},
        {"/p 5", {"preview 5"}},
    };
    for (const auto& c : cases) {
        modes_.calls.clear();
        windows_.lookedUp.clear();
        run(c.commandLine);
        EXPECT_EQ(modes_.calls, c.calls) << c.commandLine;
        // When a run stops, its log holds only the claim: not even the captions are looked up.
        if (c.calls.empty()) {
            EXPECT_EQ(windows_.lookedUp, std::vector<std::string>{"claim"}) << c.commandLine;
        }
    }
}

// A front end that cannot draw into a locker's window (Windows) opens its own captioned window
// whatever the locker names, and so claims the display first like any run that does: of two such
// starts at once, one goes on.
TEST_F(StartUpTest, WithoutLockerWindowsTheSaverAlwaysClaimsTheDisplay) {
    // Without locker windows, neither the environment's 0x2a nor -window-id 77 reaches the entry,
    // and in every run the claim is the first thing logged.
    modes_.lockerWindows = false;
    program_.environment["XSCREENSAVER_WINDOW"] = "0x2a";
    for (const bool claimFree : {true, false}) {
        windows_.claimFree = claimFree;
        for (const char* commandLine : {"/s", "/s -window-id 77"}) {
            modes_.calls.clear();
            windows_.lookedUp.clear();
            run(commandLine);
            ASSERT_FALSE(windows_.lookedUp.empty()) << commandLine;
            EXPECT_EQ(windows_.lookedUp.front(), "claim") << commandLine;
            EXPECT_EQ(modes_.calls, claimFree ? std::vector<std::string>{"full-screen 100"}
                                              : std::vector<std::string>{})
                << commandLine;
        }
    }
}

// Only the full-screen mode draws into a screen locker's window.
TEST_F(StartUpTest, TheFullScreenModeGoesIntoTheWindowALockerNames) {
    // The environment's hexadecimal 0x2a arrives as 42, -window-id 77 takes its place, and
    // settings and preview ignore both.
    program_.environment["XSCREENSAVER_WINDOW"] = "0x2a";
    const struct {
        const char* commandLine;
        std::string call;
    } cases[] = {
        {"/s", "full-screen 100 in 42"},
        {"/s -window-id 77", "full-screen 100 in 77"},
        {"/c", "settings 100 " + settingsFile()},
        {"/p 5 -window-id 77", "preview 5"},
    };
    for (const auto& c : cases) {
        modes_.calls.clear();
        run(c.commandLine);
        EXPECT_EQ(modes_.calls, std::vector<std::string>{c.call}) << c.commandLine;
    }
}

// The settings file's language wins over the locale, whose variables count in the order the C
// library reads them; every mode gets the same language.
TEST_F(StartUpTest, EveryModeSpeaksTheLanguageOfTheSettingsOrElseOfTheLocale) {
    // The rows show that LC_ALL beats LC_MESSAGES, which beats LANG, and that only the part before
    // the underscore is kept. A C locale gives no language, and a stored value is trimmed of
    // blanks. An empty stored value falls back to the locale.
    const struct {
        std::map<std::string, std::string> environment;
        const char* stored;  // nullptr: no Language key
        std::string language;
    } cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, nullptr, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, nullptr, "de"},
        {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "ja_JP"}}, nullptr, "fr"},
        {{{"LANG", "C.UTF-8"}}, nullptr, ""},
        {{}, nullptr, ""},
        {{{"LANG", "ja_JP.UTF-8"}}, "en", "en"},
        {{{"LANG", "de_DE.UTF-8"}}, " ja ", "ja"},
        {{{"LANG", "de_DE.UTF-8"}}, "", "de"},
    };
    // On Windows, only rows with a non-empty stored language run.
    for (const auto& c : cases) {
#ifdef _WIN32
        // Windows takes the locale from the user's interface language, not from the environment.
        if (c.stored == nullptr || std::string_view(c.stored).empty()) {
            continue;
        }
#endif
        // Removes the previous row's file, so its Language key cannot carry over to this row.
        fs::remove(settingsFile());
        if (c.stored) {
            ASSERT_TRUE(
                writePrivateProfileString(kSettingsSection, kLanguageKey, c.stored, settingsFile())
                    .ok);
        }
        program_.environment = c.environment;
        modes_.languages.clear();
        for (const char* commandLine : {"/s", "/c", "/p 5"}) {
            run(commandLine);
        }
        // One language is logged per run, so three runs must give three equal entries.
        EXPECT_EQ(modes_.languages, std::vector<std::string>(3, c.language))
            << (c.stored ? c.stored : "(no key)");
    }
}

// An existing preview window blocks nothing.
TEST_F(StartUpTest, ThePreviewCaptionDoesNotCountAsAnInstance) {
    windows_.existing = {std::string(kPreviewCaption)};
    run("/s");
    EXPECT_EQ(modes_.calls, std::vector<std::string>{"full-screen 100"});
}

}  // namespace
}  // namespace mirenza
