/*
 * Tests for choosing settings files on POSIX. Each parameter case builds a program folder holding
 * an empty Mirenza.ini and a configuration folder, and sets the program folder's write bits. It
 * then works out the location under runAsNobody and compares one string that joins the read path,
 * the save path and the folder flag. The inputs are whether the program folder is writable,
 * whether a per-user file exists and whether a configuration folder is known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "settings/settings_location.h"
#include "support/as_nobody.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// A program in "/" gives "//Mirenza.ini", which names the same file.
TEST(PathInFolderTest, JoinsWithOneSlash) {
    // A folder without a trailing slash gets exactly one slash before the file name.
    EXPECT_EQ(pathInFolder("/opt/mirenza", "Mirenza.ini"), "/opt/mirenza/Mirenza.ini");
    EXPECT_EQ(pathInFolder("/", "Mirenza.ini"), "//Mirenza.ini");
}

// One row of the location table, printed by name in the test list.
struct LocationCase {
    const char* name;
    bool programFolderWritable;
    bool perUserFileExists;
    bool configHomeKnown;
    // "program" or "user": the file beside the program or the per-user one.
    const char* read;
    // Takes the same values as read; "user" here also means the save must create its folder.
    const char* save;
};

// TempSettingsFolder supplies folder_, and each parameter case starts from it.
class SettingsLocationTest : public testing::TestWithParam<LocationCase>,
                             protected TempSettingsFolder {};

// Root may write anywhere: the location is worked out as "nobody", for whom the permissions
// of the program's folder count.
TEST_P(SettingsLocationTest, ChoosesTheFilesToReadAndToSave) {
    const LocationCase& c = GetParam();
    const fs::path program = folder_ / "bin";
    const fs::path configHome = folder_ / "config";
    // The per-user folder exists in every case, so the expected folder flag follows the save
    // choice alone.
    fs::create_directories(configHome / "mirenza");
    fs::create_directory(program);
    // The program's file is always present, so only writability, not absence, decides the save.
    writeBytes(program / "Mirenza.ini", "");
    if (c.perUserFileExists) {
        writeBytes(configHome / "mirenza" / "Mirenza.ini", "");
    }
    // Full permissions on the outer folder let "nobody" reach bin and config inside it.
    fs::permissions(folder_, fs::perms::all);
    // The read-only case clears only the write bits, so "nobody" can still read the program's
    // file.
    fs::permissions(program, c.programFolderWritable
                                 ? fs::perms::all
                                 : fs::perms::all & ~fs::perms::others_write &
                                       ~fs::perms::group_write & ~fs::perms::owner_write);

    const std::optional<std::string> location = runAsNobody([&] {
        // An empty string stands for no known configuration folder.
        const SettingsLocation found = settingsLocation(
            program.string(), c.configHomeKnown ? (configHome / "mirenza").string() : "");
        // The third field is empty when the save does not create its folder.
        return found.readPath + "|" + found.save.path + "|" +
               (found.save.createsFolder ? "creates folder" : "");
    });

    // Any name other than "program" maps to the per-user file.
    const auto file = [&](const std::string& which) {
        return which == "program" ? program.string() + "/Mirenza.ini"
                                  : configHome.string() + "/mirenza/Mirenza.ini";
    };
    const bool savesPerUser = std::string(c.save) == "user";
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(*location,
              file(c.read) + "|" + file(c.save) + "|" + (savesPerUser ? "creates folder" : ""));
}

// With the program folder read-only and no per-user file, reading stays beside the program but
// saving moves per-user. With no configuration folder known, both stay beside the program although
// it is read-only.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocationTest,
    testing::Values(
        LocationCase{"WritableProgramFolder", true, false, true, "program", "program"},
        LocationCase{"WritableProgramFolderWinsOverAPerUserFile", true, true, true, "program",
                     "program"},
        LocationCase{"ReadOnlyProgramFolder", false, false, true, "program", "user"},
        LocationCase{"ReadOnlyProgramFolderWithAPerUserFile", false, true, true, "user", "user"},
        LocationCase{"NoConfigurationFolderKnown", false, true, false, "program", "program"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirenza
