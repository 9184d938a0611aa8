/*
 * Tests the settings-file writer where the outcome depends on the Windows file system: Japanese
 * path names, file attributes, sharing modes, device names and path separators. Each test compares
 * exact bytes, a folder snapshot, or the failure reason in Japanese (and once in English), and
 * several check that a refused save leaves the snapshot unchanged.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "platform/profile_file_fixture.h"
#include "support/folder_nobody_writes.h"

// What the settings file's saving promises where Windows decides: Japanese paths, the
// read-only attribute, a file another program holds, the system's words for a cause, the
// forms a folder's path takes. The system's words are those of the Wine session's English
// locale.

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// Builds the expected file for one value, for example "42" gives the section line and the key line
// with 42, both ending in CRLF.
std::string settingsBytes(std::string_view value) {
    return "[Velloran Saver]\r\n" KEY_SJIS "=" + std::string(value) + "\r\n";
}

// Expectations are mostly Japanese text, so failures are turned into the Japanese reason for
// comparison.
std::string japaneseReason(const ProfileWriteResult& result) {
    return saveFailureReason(UiLanguage::Japanese, result.failure);
}

TEST_F(ProfileFileTest, JapanesePathsHoldTheSameBytes) {
    const fs::path folder = folder_ / u8"設定" / u8"ミレンザ";
    const std::string file = utf8Path(folder / u8"ミレンザ.ini");
    // Creates both nested Japanese folders from the UTF-8 path before anything is written.
    ASSERT_TRUE(createFolderOf(file).ok);
    // Named like a killed save's temporary file, so the save must remove it, as the final snapshot
    // confirms.
    writeBytes(folder / u8"ミレンザ.ini.a1B2c3", "a killed save's temporary file");

    const ProfileWriteResult result = writePrivateProfileString(kSection, kKey, "42", file);

    ASSERT_TRUE(result.ok) << japaneseReason(result);
    EXPECT_EQ(readBytes(folder / u8"ミレンザ.ini"), settingsBytes("42"));
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, file), 42);
    EXPECT_EQ(snapshot(folder),
              (std::map<std::string, std::string>{{"ミレンザ.ini", settingsBytes("42")}}));
}

TEST_F(ProfileFileTest, TheReadOnlyAttributeRefusesTheSave) {
    prepareIniFile(folder_);
    const std::wstring file = (folder_ / "Mirenza.ini").wstring();
    // The attribute, not permission bits, is what must block the save here.
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto before = snapshot(folder_);

    EXPECT_EQ(japaneseReason(writePrivateProfileString(kSection, kKey, "6", settingsFile_)),
              "設定ファイルは読み取り専用です");
    EXPECT_EQ(snapshot(folder_), before);
    // The failed save must leave the attribute in place, not clear it to get through.
    EXPECT_NE(::GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // The attribute alone stops the save: reading is not affected.
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), 5);
}

// An editor may hold the file open without letting anyone delete or rename it: the replace
// fails, and neither the old file nor a temporary file may suffer.
TEST_F(ProfileFileTest, AFileHeldByAnotherProgramStaysAsItWas) {
    prepareIniFile(folder_);
    const auto before = snapshot(folder_);
    // Sharing only reading denies other handles write, delete and rename access, so replacing the
    // file cannot succeed while this handle is open.
    const HANDLE held =
        ::CreateFileW((folder_ / "Mirenza.ini").wstring().c_str(), GENERIC_READ, FILE_SHARE_READ,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    // The handle is closed right after the attempt, so the second write below runs against a free
    // file.
    const ProfileWriteResult result = writePrivateProfileString(kSection, kKey, "6", settingsFile_);
    ::CloseHandle(held);

    EXPECT_EQ(japaneseReason(result),
              "設定ファイルを置き換えられません：ほかのプログラムが使用中です");
    EXPECT_EQ(saveFailureReason(UiLanguage::English, result.failure),
              "cannot replace the settings file: another program is using it");
    EXPECT_EQ(snapshot(folder_), before);
    // The same save succeeds once the handle is closed, which shows the failure came from the
    // sharing mode alone.
    EXPECT_TRUE(writePrivateProfileString(kSection, kKey, "6", settingsFile_).ok)
        << "once the file is let go";
    EXPECT_EQ(readBytes(folder_ / "Mirenza.ini"), settingsBytes("6"));
}

TEST_F(ProfileFileTest, EachFailureSaysWhy) {
    fs::create_directory(folder_ / "folder.ini");
    // One row for each cause: a folder at the path, the NUL device, a missing folder, which the
    // write does not create, and a folder the test user cannot write to.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {utf8Path(folder_ / "folder.ini"), "設定ファイルとして使えません：フォルダーです"},
        {"NUL", "設定ファイルが通常のファイルではありません"},
        {utf8Path(folder_ / "missing" / "Mirenza.ini"),
         "一時ファイルを作れません：ファイルまたはフォルダーがありません"},
        {std::string(kFolderNobodyWrites) + "\\Mirenza.ini",
         "一時ファイルを作れません：アクセスが拒否されました"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(japaneseReason(writePrivateProfileString(kSection, kKey, "6", c.path)), c.reason)
            << c.path;
    }
}

TEST_F(ProfileFileTest, CreatesEveryMissingFolderWhateverTheSeparators) {
    const std::string base = utf8Path(folder_);
    const struct {
        const char* name;
        std::string file;
        bool foldersThere;
    } cases[] = {
        {"backslashes", base + "\\a\\b\\Mirenza.ini", false},
        {"slashes", base + "/a/b/Mirenza.ini", false},
        {"mixed", base + "\\a/b\\Mirenza.ini", false},
        {"doubled", base + "\\a\\\\b\\Mirenza.ini", false},
        {"long-path prefix", "\\\\?\\" + base + "\\a\\b\\Mirenza.ini", false},
        {"folders there already", base + "\\a\\b\\Mirenza.ini", true},
    };
    // Each row except the last removes "a" first, so the folders are built from nothing. The last
    // row relies on the previous row leaving a\b in place.
    for (const auto& c : cases) {
        if (!c.foldersThere) {
            fs::remove_all(folder_ / "a");
        }
        const ProfileWriteResult result = createFolderOf(c.file);
        EXPECT_TRUE(result.ok) << c.name << ": " << japaneseReason(result);
        // The snapshot names nested entries with backslashes and marks folders with "<folder>", so
        // an extra entry or a wrongly split name would show.
        EXPECT_EQ(snapshot(folder_),
                  (std::map<std::string, std::string>{{"a", "<folder>"}, {"a\\b", "<folder>"}}))
            << c.name;
    }
}

// A drive's root and a share are there or not: only the folders below them are made.
TEST(CreateFolderOfTest, LeavesDrivesAndSharesAlone) {
    // Both separator forms name a drive's root, which must count as present without being created.
    for (const char* file : {"C:\\Mirenza.ini", "C:/Mirenza.ini"}) {
        const ProfileWriteResult result = createFolderOf(file);
        EXPECT_TRUE(result.ok) << file << ": " << japaneseReason(result);
    }
    // rfind from position 0 tests only the prefix: the message must name the first folder under
    // the share, since the share itself is never created.
    EXPECT_EQ(japaneseReason(createFolderOf("\\\\nosuchserver\\share\\x\\Mirenza.ini"))
                  .rfind("フォルダー「\\\\nosuchserver\\share\\x」を作れません：", 0),
              0u);
}

TEST_F(ProfileFileTest, AFileWhereAFolderShouldBeIsNamedWithTheCause) {
    writeBytes(folder_ / "config", "a file where the folder should be");
    // The cause names the regular file "config", not the deeper folders that could not be reached.
    EXPECT_EQ(
        japaneseReason(createFolderOf(utf8Path(folder_ / "config" / "Mirenza" / "Mirenza.ini"))),
        "フォルダー「" + utf8Path(folder_ / "config") + "」を作れません：フォルダーではありません");
}

}  // namespace
}  // namespace mirenza
