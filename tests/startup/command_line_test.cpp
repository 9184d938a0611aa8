/*
 * Pins down how start-up turns arguments into text and text into a mode and a window handle.
 * commandLineText joins the arguments after the program name, modeText picks the mode's leading
 * characters, modeFor maps them to a Mode, hostWindowHandle reads the number that follows, and
 * informationText answers only two exact texts. The tables fix each edge: letter case, separators,
 * hexadecimal, signs, fractions, 32-bit overflow, invalid bytes and megabyte-long input.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace mirenza {
namespace {

// The program name is dropped, but an empty argument still adds its separating space, so the
// joined text starts with a space.
TEST(CommandLine, ArgumentsAreJoinedBySingleSpaces) {
    const char* none[] = {"mirenza"};
    const char* two[] = {"mirenza", "/p", "1234"};
    const char* emptyFirst[] = {"mirenza", "", "/p", "1234"};
    EXPECT_EQ(commandLineText(1, none), "");
    EXPECT_EQ(commandLineText(3, two), "/p 1234");
    EXPECT_EQ(commandLineText(4, emptyFirst), " /p 1234");
}

// Every row feeds the same text to modeFor(modeText(...)) and to hostWindowHandle. The rows
// require the handle to be read after the first three characters, whatever they are, and then past
// blanks: "/p1234" loses its 1 and gives 234, " /p 1234" still gives 1234, and "  /p 1234" gives
// 0, while the mode ignores any number of leading spaces. Settings mode also yields a handle, as
// "/c:1234" shows.
TEST(CommandLine, ModeAndHandleFromTheText) {
    const struct {
        const char* text;
        Mode mode;
        std::int32_t handle;
    } cases[] = {
        {"", Mode::Settings, 0},
        {"   ", Mode::Settings, 0},
        {"/c", Mode::Settings, 0},
        {"/C", Mode::Settings, 0},
        {"/c:1234", Mode::Settings, 1234},
        {"/S", Mode::FullScreen, 0},
        {"/s", Mode::FullScreen, 0},
        {"/sfoo", Mode::FullScreen, 0},
        {"/P 1234", Mode::Preview, 1234},
        {"/p 1234", Mode::Preview, 1234},
        {"/p:1234", Mode::Preview, 1234},
        {"/p1234", Mode::Preview, 234},
        {"/p", Mode::Preview, 0},
        {" /p 1234", Mode::Preview, 1234},
        {"  /p 1234", Mode::Preview, 0},
        {"/p    77", Mode::Preview, 77},
        {"/p \t88 trailing", Mode::Preview, 88},
        {"/a", Mode::None, 0},
        {"-s", Mode::None, 0},
        {"s", Mode::None, 0},
        {"/x", Mode::None, 0},
        {"/ s", Mode::None, 0},
        // Window ids as X11 tools print them.
        {"/p 0x1a00003", Mode::Preview, 0x1a00003},
        {"/p 0X7fffffff", Mode::Preview, 0x7fffffff},
        {"/p 0x", Mode::Preview, 0},
        {"/p 0xg1", Mode::Preview, 0},
        {"/p -42", Mode::Preview, -42},
        {"/p +42", Mode::Preview, 42},
        // A fraction is rounded half to even.
        {"/p 1234.5", Mode::Preview, 1234},
        {"/p 1235.5", Mode::Preview, 1236},
        {"/p .6", Mode::Preview, 1},
        {"/p 12.7x", Mode::Preview, 13},
        {"/p 1,5", Mode::Preview, 1},
        // Numbers that do not fit in 32 bits name no window.
        {"/p 2147483647", Mode::Preview, 2147483647},
        {"/p 2147483648", Mode::Preview, 0},
        {"/p -2147483649", Mode::Preview, 0},
        {"/p 0x80000000", Mode::Preview, 0},
        {"/p 0x123456789abcdef0", Mode::Preview, 0},
        {"/p 99999999999999999999999999999", Mode::Preview, 0},
        // Characters, not bytes: the third character may be any letter.
        {"/p\xc3\xa9"
         "55",
         Mode::Preview, 55},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modeFor(modeText(c.text)), c.mode) << '"' << c.text << '"';
        EXPECT_EQ(hostWindowHandle(c.text), c.handle) << '"' << c.text << '"';
    }
}

// modeText skips leading blanks and keeps at most two characters, so "/sfoo" is cut to "/s". In
// the last case the multi-byte prefix fills both places, and "/s" is left out.
TEST(CommandLine, ModeTextIsAtMostTwoCharacters) {
    EXPECT_EQ(modeText("  /sfoo"), "/s");
    EXPECT_EQ(modeText("x"), "x");
    EXPECT_EQ(modeText("\xe8\xa8\xad\xe5\xae\x9a/s"), "\xe8\xa8\xad\xe5\xae\x9a");
}

// A megabyte of nines overflows to 0. A megabyte of zeros followed by 15 still gives 15, so
// leading zeros never count towards overflow.
TEST(CommandLine, HugeOrBrokenTextIsHandledQuietly) {
    const std::string digits = "/p " + std::string(1 << 20, '9');
    EXPECT_EQ(hostWindowHandle(digits), 0);
    const std::string zeros = "/p " + std::string(1 << 20, '0') + "15";
    EXPECT_EQ(hostWindowHandle(zeros), 15);
    // A lone invalid byte counts as one character in the third place, so the 9 after it is read.
    // Two such bytes push a non-digit into the number's place, which gives 0.
    EXPECT_EQ(hostWindowHandle(std::string("/p\xff 9", 5)), 9);
    EXPECT_EQ(hostWindowHandle(std::string("/p\xff\xfe 9", 6)), 0);
    // The length constructor keeps the embedded NUL, and it counts as an ordinary third character.
    EXPECT_EQ(hostWindowHandle(std::string("/p\0 7", 5)), 7);
}

// Only the whole command line "--help" or "--version" answers; anything else goes on to choose a
// mode, and so an unknown argument still shows nothing.
TEST(CommandLine, HelpAndVersionAnswerOnlyAsTheWholeCommandLine) {
    // --version answers with the program name, the given version and a newline. --help answers
    // with text that starts with the usage line.
    EXPECT_EQ(informationText("--version", "1.2.3").value_or(""), "mirenza 1.2.3\n");
    const std::string help = informationText("--help", "1.2.3").value_or("");
    EXPECT_EQ(help.rfind(usageLine(), 0), 0u) << help;
    EXPECT_EQ(usageLine().rfind("usage: mirenza ", 0), 0u);
    EXPECT_EQ(usageLine().find('\n'), usageLine().size() - 1) << "one line";
    for (const char* option : {"/s", "/p ID", "/c", "-window-id", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // Empty text, other letter case, single-dash forms, surrounding spaces, extra words and longer
    // names all get no answer.
    for (const char* other : {"", "/s", "-h", "--HELP", "--Version", "-help", "-version", " --help",
                              "--help ", "/s --help", "--version /s", "--helpx"}) {
        EXPECT_FALSE(informationText(other, "1.2.3").has_value()) << '"' << other << '"';
    }
}

}  // namespace
}  // namespace mirenza
