/*
 * Tests for the Windows settings paths. The per-user folder is built from APPDATA, read through a
 * fake program's environment. Folder and file names are joined with one separator. A folder counts
 * as writable only when a new file can be made in it, and the check must leave nothing behind. The
 * files to read and save follow from that check and from whether a per-user file exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "settings/settings_location.h"
#include "support/folder_nobody_writes.h"
#include "support/temp_settings_folder.h"

// Where the settings file lives on Windows: beside the program while its folder takes new
// files, else in %APPDATA%\Mirenza.

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// Only the environment is used here; a variable not in the map reads as an empty string.
class FakeProgram : public ProgramInfo {
public:
    std::string commandLineText() const override { return {}; }
    std::string programDirectory() const override { return {}; }
    std::string environmentVariable(std::string_view name) const override {
        const auto found = environment.find(std::string(name));
        return found != environment.end() ? found->second : "";
    }
    std::map<std::string, std::string> environment;
};

// A trailing backslash is not doubled, forward slashes are kept with a backslash added before
// Mirenza, and an empty APPDATA gives an empty folder.
TEST(PerUserSettingsFolderTest, IsMirenzaInTheRoamingApplicationData) {
    const struct {
        const char* appData;
        const char* expected;
    } cases[] = {
        {"C:\\Users\\ayumi\\AppData\\Roaming", "C:\\Users\\ayumi\\AppData\\Roaming\\Mirenza"},
        {"C:\\Users\\ayumi\\AppData\\Roaming\\", "C:\\Users\\ayumi\\AppData\\Roaming\\Mirenza"},
        {"D:/profiles/歩美", "D:/profiles/歩美\\Mirenza"},
        {"", ""},
    };
    for (const auto& c : cases) {
        FakeProgram program;
        program.environment["APPDATA"] = c.appData;
        EXPECT_EQ(perUserSettingsFolder(program), c.expected) << "APPDATA=" << c.appData;
    }
}

// A separator is added only when the folder does not already end in a backslash or a slash. A
// network share path is joined like any other.
TEST(PathInFolderTest, JoinsWithOneSeparator) {
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"C:\\Program Files\\Mirenza", "C:\\Program Files\\Mirenza\\Mirenza.ini"},
        {"C:\\", "C:\\Mirenza.ini"},
        {"D:/games/", "D:/games/Mirenza.ini"},
        {"\\\\server\\share", "\\\\server\\share\\Mirenza.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pathInFolder(c.folder, "Mirenza.ini"), c.expected) << c.folder;
    }
}

class SettingsLocationTest : public testing::Test, protected TempSettingsFolder {};

TEST_F(SettingsLocationTest, AFolderIsWritableWhenItTakesANewFile) {
    // A folder with a Japanese name, passed as UTF-8, must test as writable like the plain one.
    fs::create_directory(folder_ / u8"スクリーンセーバー");
    const struct {
        std::string folder;
        bool writable;
    } cases[] = {
        {utf8Path(folder_), true},
        {utf8Path(folder_ / u8"スクリーンセーバー"), true},
        {utf8Path(folder_ / "missing"), false},
        {kFolderNobodyWrites, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWritableFolder(c.folder), c.writable) << c.folder;
    }
    // The map holds only the folder made above, marked "<folder>", so the writability checks added
    // no files.
    EXPECT_EQ(snapshot(folder_),
              (std::map<std::string, std::string>{{"スクリーンセーバー", "<folder>"}}))
        << "the try leaves nothing behind";
}

TEST_F(SettingsLocationTest, ChoosesTheFilesToReadAndToSave) {
    const fs::path program = folder_ / "bin";
    // The per-user folder has a Japanese name, so the chosen paths are checked with UTF-8 text.
    const fs::path perUser = folder_ / u8"歩美" / "Mirenza";
    fs::create_directories(perUser);
    fs::create_directory(program);
    const struct {
        const char* name;
        std::string programFolder;
        bool perUserFileExists;
        std::string read;
        std::string save;
    } cases[] = {
        {"WritableProgramFolder", utf8Path(program), true, utf8Path(program / "Mirenza.ini"),
         utf8Path(program / "Mirenza.ini")},
        {"ProgramFolderNobodyWrites", kFolderNobodyWrites, false, "Z:\\sys\\Mirenza.ini",
         utf8Path(perUser / "Mirenza.ini")},
        {"ProgramFolderNobodyWritesWithAPerUserFile", kFolderNobodyWrites, true,
         utf8Path(perUser / "Mirenza.ini"), utf8Path(perUser / "Mirenza.ini")},
    };
    for (const auto& c : cases) {
        // The per-user file is removed each round, so a case sees only the file its own row asks
        // for.
        fs::remove(perUser / "Mirenza.ini");
        if (c.perUserFileExists) {
            writeBytes(perUser / "Mirenza.ini", "");
        }
        const SettingsLocation found = settingsLocation(c.programFolder, utf8Path(perUser));
        EXPECT_EQ(found.readPath, c.read) << c.name;
        EXPECT_EQ(found.save.path, c.save) << c.name;
        // The save creates its folder exactly in the rows whose program folder nobody writes, that
        // is, when saving moves per-user.
        EXPECT_EQ(found.save.createsFolder, c.programFolder == kFolderNobodyWrites) << c.name;
    }
}

}  // namespace
}  // namespace mirenza
