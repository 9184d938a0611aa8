// Command lines of a megabyte and more: the mode and the window handle come out as they would
// from a short one, and a number no window can have names no window.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "startup/command_line.h"

namespace mirenza {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Letters, punctuation, blanks, a Japanese character, bytes that are not UTF-8; no digit or
// sign at the start, so that it holds no window handle.
std::string junk(std::size_t size) {
    const std::string pattern = "q\xFF!\xE5\x87 \xE5\x87\xBA\t\x80%/p 12\xC0";
    std::string text;
    while (text.size() < size) {
        text += pattern;
    }
    return text;
}

using Arguments = std::vector<std::string>;

struct CommandLineCase {
    const char* name;
    // After the program's name; built only by the test that needs them.
    Arguments (*arguments)();
    Mode mode;
    std::int32_t handle;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

std::string repeated(char c) {
    return std::string(kMegabyte, c);
}

const CommandLineCase kHugeCommandLines[] = {
    {"PreviewWithAMegabyteOfDigits",
     [] {
         return Arguments{"/p", repeated('9')};
     },
     Mode::Preview, 0},
    {"PreviewWithAMegabyteOfNegativeDigits",
     [] {
         return Arguments{"/p", "-" + repeated('9')};
     },
     Mode::Preview, 0},
    {"PreviewWithAMegabyteOfHexDigits",
     [] {
         return Arguments{"/p", "0x" + repeated('f')};
     },
     Mode::Preview, 0},
    {"PreviewWithAMegabyteOfZerosInTheFraction",
     [] {
         return Arguments{"/P", "12." + repeated('0')};
     },
     Mode::Preview, 12},
    {"PreviewWithAMegabyteOfBlanksBeforeTheHandle",
     [] {
         return Arguments{"/p", repeated(' ') + "123"};
     },
     Mode::Preview, 123},
    {"PreviewWithAMegabyteAfterTheHandle",
     [] {
         return Arguments{"/p", "0x10", junk(kMegabyte)};
     },
     Mode::Preview, 16},
    {"FullScreenWithAMegabyteOfJunk",
     [] {
         return Arguments{"/s", junk(kMegabyte)};
     },
     Mode::FullScreen, 0},
    {"FullScreenWithManyArguments",
     [] {
         Arguments arguments(kMegabyte / 8, "x");
         arguments.front() = "/S";
         return arguments;
     },
     Mode::FullScreen, 0},
    {"FullScreenAfterAMegabyteOfSpaces", [] { return Arguments{repeated(' ') + "/s"}; },
     Mode::FullScreen, 0},
    {"SettingsWithAMegabyteOfJunk",
     [] {
         return Arguments{"/c", junk(kMegabyte)};
     },
     Mode::Settings, 0},
    {"SettingsWithAColonAndAMegabyte", [] { return Arguments{"/c:" + repeated('9')}; },
     Mode::Settings, 0},
    // Blanks alone trim to the empty text, which is the settings mode.
    {"AMegabyteOfSpacesOnly", [] { return Arguments{repeated(' ')}; }, Mode::Settings, 0},
    {"AMegabyteOfEmptyArguments", [] { return Arguments(kMegabyte, ""); }, Mode::Settings, 0},
    {"UnknownModeWithAMegabyte",
     [] {
         return Arguments{"/x", junk(kMegabyte)};
     },
     Mode::None, 0},
    {"NotUtf8ModeWithAMegabyte", [] { return Arguments{"\xFF\xFE" + junk(kMegabyte)}; }, Mode::None,
     0},
};

class HugeCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(HugeCommandLineTest, GivesTheModeAndHandleOfItsStart) {
    const CommandLineCase& c = GetParam();
    const Arguments arguments = c.arguments();
    std::vector<const char*> argv = {"mirenza"};
    std::size_t joinedSize = 0;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
        joinedSize += argument.size() + 1;
    }
    const std::string text = commandLineText(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(text.size(), joinedSize - 1) << "arguments joined by single spaces";

    EXPECT_EQ(modeFor(modeText(text)), c.mode);
    EXPECT_EQ(hostWindowHandle(text), c.handle);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, HugeCommandLineTest, testing::ValuesIn(kHugeCommandLines),
                         [](const testing::TestParamInfo<CommandLineCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mirenza
