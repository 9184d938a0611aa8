#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/profile_file.h"
#include "platform/profile_file_fixture.h"
#include "support/as_nobody.h"
#include "support/scoped_environment.h"

// What the settings file's saving promises where POSIX decides: permissions, a write cut short,
// another user's folder, the system's words in the user's language.

namespace mirenza {
namespace {

namespace fs = std::filesystem;

mode_t permissionsOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

TEST_F(ProfileFileTest, WriteKeepsPermissionsOfExistingFile) {
    writeBytes(settingsFile_, "[Velloran Saver]\r\n" KEY_SJIS "=5\r\n");
    ASSERT_EQ(chmod(settingsFile_.c_str(), 0640), 0);
    ASSERT_TRUE(writePrivateProfileString(kSection, kKey, "6", settingsFile_).ok);
    EXPECT_EQ(permissionsOf(settingsFile_), 0640u);
}

TEST_F(ProfileFileTest, NewFileGetsPermissionsTheUmaskAllows) {
    const mode_t saved = umask(027);
    const ProfileWriteResult result = writePrivateProfileString(kSection, kKey, "6", settingsFile_);
    umask(saved);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(permissionsOf(settingsFile_), 0640u);
}

// A file size limit makes write() stop partway, as a full disk would.
TEST_F(ProfileFileTest, WriteFailingMidwayKeepsOriginalAndRemovesTemporaryFile) {
    prepareIniFile(folder_);
    const auto before = snapshot(folder_);
    const std::string longValue(64 * 1024, '7');

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ProfileWriteResult result =
        writePrivateProfileString(kSection, kKey, longValue, settingsFile_);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason, "");
    EXPECT_EQ(snapshot(folder_), before);
}

// The usual way a save fails: the program's folder belongs to someone else. Root may write
// anywhere, so the save runs as "nobody".
TEST_F(ProfileFileTest, FolderWithoutWritePermissionKeepsTheFileAndSaysWhy) {
    prepareIniFile(folder_);
    const fs::perms readAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder_, readAndEnter);
    const auto before = snapshot(folder_);
    // The system's words stay English in the C locale.
    ScopedEnvironment environment;
    environment.set("LC_ALL", "C");

    const std::optional<std::string> reason = runAsNobody([this] {
        const ProfileWriteResult result =
            writePrivateProfileString(kSection, kKey, "6", settingsFile_);
        return result.ok ? std::string("saved") : result.reason;
    });

    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("Permission denied"), std::string::npos) << *reason;
    EXPECT_EQ(snapshot(folder_), before);
    fs::permissions(folder_, fs::perms::owner_all);
}

// The cause is worded in Japanese, and the system's own words follow the user's language where
// the system has them: glibc's Japanese messages under a Japanese locale (compiled here, since
// a machine need not have it), English in the C locale.
TEST_F(ProfileFileTest, TheSystemsWordsForACauseFollowTheUsersLanguage) {
    const fs::path locales = folder_ / "locales";
    fs::create_directory(locales);
    const std::string compile =
        "localedef -i ja_JP -f UTF-8 '" + (locales / "ja_JP.UTF-8").string() + "' 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
    fs::create_directory(settingsFile_);
    const struct {
        const char* locale;
        const char* reason;
    } cases[] = {
        {"ja_JP.UTF-8", "設定ファイルとして使えません：ディレクトリです"},
        {"C", "設定ファイルとして使えません：Is a directory"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment;
        environment.set("LOCPATH", locales.string());
        environment.set("LC_ALL", c.locale);
        EXPECT_EQ(writePrivateProfileString(kSection, kKey, "6", settingsFile_).reason, c.reason)
            << c.locale;
    }
}

// A per-user settings file's folders are the user's configuration: open to the user alone.
TEST_F(ProfileFileTest, CreatedFoldersAreOpenToTheirOwnerAlone) {
    const fs::path configHome = folder_ / "config";
    ASSERT_TRUE(createFolderOf((configHome / "mirenza" / "Mirenza.ini").string()).ok);
    for (const fs::path& folder : {configHome, configHome / "mirenza"}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
}

TEST_F(ProfileFileTest, AFolderThatCannotBeCreatedIsNamedWithTheCause) {
    // The system's words stay English in the C locale.
    ScopedEnvironment environment;
    environment.set("LC_ALL", "C");
    writeBytes(folder_ / "config", "a file where the folder should be");
    EXPECT_EQ(createFolderOf((folder_ / "config" / "mirenza" / "Mirenza.ini").string()).reason,
              "フォルダー「" + (folder_ / "config").string() + "」を作れません：Not a directory");
}

}  // namespace
}  // namespace mirenza
