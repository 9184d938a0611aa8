#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "platform/profile_file_fixture.h"
#include "support/as_nobody.h"
#include "support/scoped_environment.h"

// What the settings file's saving promises where POSIX decides: permissions, a write cut short,
// another user's folder, every reason in one language.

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
    ASSERT_TRUE(result.ok) << saveFailureReason(UiLanguage::English, result.failure);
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
    EXPECT_EQ(result.failure.step, SaveStep::WriteTemporary);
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
    const std::optional<std::string> reason = runAsNobody([this] {
        const ProfileWriteResult result =
            writePrivateProfileString(kSection, kKey, "6", settingsFile_);
        return result.ok ? std::string("saved")
                         : saveFailureReason(UiLanguage::English, result.failure);
    });

    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, "cannot create a temporary file: permission denied");
    EXPECT_EQ(snapshot(folder_), before);
    fs::permissions(folder_, fs::perms::owner_all);
}

// Every reason a save gives is worded wholly in the message's language, the system's error
// included, whatever the user's locale says: no English word in a Japanese reason, nothing but
// English in an English one.
TEST_F(ProfileFileTest, EveryReasonIsInOneLanguage) {
    const int errors[] = {0,       EACCES, EPERM, EROFS,        ENOSPC, EDQUOT, ENOENT,
                          ENOTDIR, EISDIR, EBUSY, ENAMETOOLONG, EIO,    EXDEV,  ELOOP};
    ScopedEnvironment environment;
    environment.set("LC_ALL", "C.UTF-8");
    for (int step = 0; step <= static_cast<int>(SaveStep::CreateFolder); ++step) {
        for (const int error : errors) {
            const SaveFailure failure{static_cast<SaveStep>(step),
                                      static_cast<std::uint32_t>(error), "/tmp/config"};
            const std::string japanese = saveFailureReason(UiLanguage::Japanese, failure);
            // The folder's path, and "JIS" in the Japanese name of Shift_JIS, are not words.
            std::string words = japanese;
            for (const std::string_view allowed : {"/tmp/config", "JIS"}) {
                if (const std::size_t at = words.find(allowed); at != std::string::npos) {
                    words.erase(at, allowed.size());
                }
            }
            EXPECT_EQ(
                std::count_if(words.begin(), words.end(),
                              [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }),
                0)
                << japanese;
            const std::string english = saveFailureReason(UiLanguage::English, failure);
            EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) << english;
            EXPECT_FALSE(english.empty());
        }
    }
    EXPECT_EQ(saveFailureReason(UiLanguage::Japanese, {SaveStep::FileIsAFolder, 0, {}}),
              "設定ファイルとして使えません：フォルダーです");
    EXPECT_EQ(saveFailureReason(UiLanguage::Japanese, {SaveStep::ReplaceFile, EXDEV, {}}),
              "設定ファイルを置き換えられません：システムエラー " + std::to_string(EXDEV));
    EXPECT_EQ(saveFailureReason(UiLanguage::English, {SaveStep::ReplaceFile, EXDEV, {}}),
              "cannot replace the settings file: Invalid cross-device link");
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
    writeBytes(folder_ / "config", "a file where the folder should be");
    const SaveFailure failure =
        createFolderOf((folder_ / "config" / "mirenza" / "Mirenza.ini").string()).failure;
    const std::string folder = (folder_ / "config").string();
    EXPECT_EQ(saveFailureReason(UiLanguage::Japanese, failure),
              "フォルダー「" + folder + "」を作れません：フォルダーではありません");
    EXPECT_EQ(saveFailureReason(UiLanguage::English, failure),
              "cannot create the folder \"" + folder + "\": not a folder");
}

}  // namespace
}  // namespace mirenza
