// Kills a process that saves the settings file over and over, at random moments, and checks
// after every kill that the file is whole and that leftover temporary files do not survive the
// next successful save.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "hardening/hardening_settings.h"
#include "platform/profile_file.h"
#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

extern char** environ;

namespace mirenza {
namespace {

namespace fs = std::filesystem;
using hardening::kKeyShiftJis;
using hardening::kSavedRates;

constexpr int kKills = 400;

// A settings file as a user may have it: comments, other sections, Shift_JIS text, CRLF, and
// enough lines after the rate that writing the temporary file is a step a kill can land in.
struct SettingsLayout {
    std::string beforeValue;
    std::string originalValue;
    std::string afterValue;

    std::string with(std::string_view value) const {
        return beforeValue + std::string(value) + afterValue;
    }

    // The value of a file the saves may leave, or nothing for any other bytes.
    std::optional<std::string> wholeFileValue(std::string_view bytes) const {
        if (bytes.size() < beforeValue.size() + afterValue.size() ||
            !bytes.starts_with(beforeValue) || !bytes.ends_with(afterValue)) {
            return std::nullopt;
        }
        const std::string value(bytes.substr(
            beforeValue.size(), bytes.size() - beforeValue.size() - afterValue.size()));
        const bool known =
            value == originalValue ||
            std::find(kSavedRates.begin(), kSavedRates.end(), value) != kSavedRates.end();
        return known ? std::optional(value) : std::nullopt;
    }

    // Whether the bytes are how a save's temporary file starts, however far it got.
    bool beginsASave(std::string_view bytes) const {
        return std::any_of(kSavedRates.begin(), kSavedRates.end(),
                           [&](std::string_view rate) { return with(rate).starts_with(bytes); });
    }
};

SettingsLayout sampleLayout() {
    SettingsLayout layout;
    layout.beforeValue =
        std::string("; Mirenza \x83\x6C\x83\x52\r\n[Display]\r\nWidth=1024\r\n\r\n") +
        "[Velloran Saver]\r\n; how often the saucer comes\r\n" + std::string(kKeyShiftJis) + " = ";
    layout.originalValue = "50";
    layout.afterValue = "\r\nextra=yes\r\n\r\n[History]\r\n";
    for (int line = 0; line < 4000; ++line) {
        layout.afterValue += "entry" + std::to_string(line) + "=\x83\x6C\x83\x52 " +
                             std::to_string(line * 7) + "\r\n";
    }
    return layout;
}

// The temporary files in the folder, by name; anything else but the settings file fails.
testing::AssertionResult temporaryFiles(const fs::path& folder, std::set<std::string>& names) {
    names.clear();
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == kSettingsFileName) {
            continue;
        }
        const bool temporary =
            name.size() == kSettingsFileName.size() + 7 && name.starts_with(kSettingsFileName) &&
            name[kSettingsFileName.size()] == '.' &&
            std::all_of(name.end() - 6, name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (!temporary) {
            return testing::AssertionFailure() << "unexpected file " << name;
        }
        names.insert(name);
    }
    return testing::AssertionSuccess();
}

class SaveLoop {
public:
    explicit SaveLoop(const std::string& settingsFile) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::string program = MIRENZA_SAVE_LOOP;
        std::string argument = settingsFile;
        char* argv[] = {program.data(), argument.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output_ = ends[0];
    }
    ~SaveLoop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    bool started() const { return pid_ > 0 && output_ >= 0; }

    // Waits for the loop to say that it is about to save for the first time.
    bool waitUntilSaving() const {
        char ready = 0;
        return ::read(output_, &ready, 1) == 1;
    }

    // Waits until the loop has reported this many saves done.
    bool waitForSaves(int count) {
        char done = 0;
        while (savesDone_ < count) {
            if (::read(output_, &done, 1) != 1) {
                return false;
            }
            ++savesDone_;
        }
        return true;
    }

    // Kills the loop and returns how many saves it reported as done since it began saving;
    // nothing when it had already ended by itself (a save failed).
    std::optional<int> killAndCountSaves() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(output_, buffer, sizeof buffer)) > 0) {
            savesDone_ += static_cast<int>(count);
        }
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            return std::nullopt;
        }
        return savesDone_;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int savesDone_ = 0;
};

struct KillTally {
    int kills = 0;
    int midSave = 0;  // a temporary file of the killed run was left
    int temporaryEmpty = 0;
    int temporaryPartlyWritten = 0;
    int temporaryFullyWritten = 0;
    int leftoversClearedBySave = 0;  // runs that found leftovers and saved at least once
    int savesCompleted = 0;
};

class SettingsCrashTest : public testing::Test, protected TempSettingsFolder {};

TEST_F(SettingsCrashTest, KilledSavesLeaveAWholeFileAndTheNextSaveClearsTheirTemporaryFiles) {
    const SettingsLayout layout = sampleLayout();
    writeBytes(settingsFile_, layout.with(layout.originalValue));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    // A kill follows 0, 1 or 2 completed saves, so that leftovers always meet a later save
    // however slow the disk is, and then a delay log-uniform from 1 us to 20 ms: the short
    // ones land in the early steps of a save, the long ones anywhere in it, fsync included.
    std::uniform_int_distribution<int> savesBeforeKill(0, 2);
    std::uniform_real_distribution<double> logMicroseconds(0.0, std::log(20000.0));

    KillTally tally;
    std::set<std::string> leftovers;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        SaveLoop loop(settingsFile_);
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.waitUntilSaving()) << "the save loop did not start";
        ASSERT_TRUE(loop.waitForSaves(savesBeforeKill(random))) << "the save loop stopped";
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::micro>(std::exp(logMicroseconds(random))));
        const std::optional<int> saves = loop.killAndCountSaves();
        ASSERT_TRUE(saves) << "the save loop ended by itself";
        ++tally.kills;
        tally.savesCompleted += *saves;

        ASSERT_TRUE(fs::exists(settingsFile_)) << "the settings file is missing";
        const std::string bytes = readBytes(settingsFile_);
        ASSERT_TRUE(layout.wholeFileValue(bytes))
            << "the settings file is not whole: " << bytes.size() << " bytes";

        std::set<std::string> now;
        ASSERT_TRUE(temporaryFiles(folder_, now));
        if (*saves > 0) {
            for (const std::string& name : leftovers) {
                ASSERT_FALSE(now.count(name)) << name << " survived a successful save";
            }
            tally.leftoversClearedBySave += leftovers.empty() ? 0 : 1;
        }
        for (const std::string& name : now) {
            if (leftovers.count(name)) {
                continue;
            }
            ++tally.midSave;
            const std::string temporary = readBytes(folder_ / name);
            ASSERT_TRUE(layout.beginsASave(temporary))
                << name << " holds " << temporary.size() << " bytes no save writes";
            if (temporary.empty()) {
                ++tally.temporaryEmpty;
            } else if (layout.wholeFileValue(temporary)) {
                ++tally.temporaryFullyWritten;
            } else {
                ++tally.temporaryPartlyWritten;
            }
        }
        leftovers = now;
    }

    std::cout << "kills " << tally.kills << ", with a temporary file left " << tally.midSave
              << " (empty " << tally.temporaryEmpty << ", partly written "
              << tally.temporaryPartlyWritten << ", fully written " << tally.temporaryFullyWritten
              << "), leftovers cleared by a later save " << tally.leftoversClearedBySave
              << ", saves completed " << tally.savesCompleted << "\n";
    RecordProperty("kills", tally.kills);
    RecordProperty("killsMidSave", tally.midSave);
    // Without kills inside a save, and without a save after one, this run proved nothing.
    EXPECT_GT(tally.midSave, 0);
    EXPECT_GT(tally.leftoversClearedBySave, 0);

    ASSERT_TRUE(
        writePrivateProfileString(kSettingsSection, kAppearRateKey, "80", settingsFile_).ok);
    EXPECT_EQ(readBytes(settingsFile_), layout.with("80"));
    std::set<std::string> remaining;
    ASSERT_TRUE(temporaryFiles(folder_, remaining));
    EXPECT_TRUE(remaining.empty()) << remaining.size() << " temporary files left";
}

}  // namespace
}  // namespace mirenza
