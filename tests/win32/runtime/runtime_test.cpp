/*
 * Tests the Win32 runtime helpers against the live system. They cover splitting the program name
 * off a command line, turning a number back into an existing window, reading the program folder
 * and environment variables through wide text, the per-session instance claim, and finding
 * top-level windows by exact caption. The environment variable and the window the tests create are
 * removed again before each test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/wide_text.h"
#include "win32/win32_mode_entries.h"
#include "win32/win32_runtime.h"

namespace mirenza {
namespace {

TEST(ArgumentsOfTest, SkipsTheProgramNameAsWindowsReadsIt) {
    // Each command line is paired with the arguments expected once the program name is skipped.
    const struct {
        const wchar_t* commandLine;
        const wchar_t* arguments;
    } cases[] = {
        {L"\"C:\\Windows\\System32\\Mirenza.scr\" /s", L"/s"},
        {L"\"C:\\Program Files\\Mirenza\\Mirenza.scr\"   /p 65842", L"/p 65842"},
        {L"C:\\WINDOWS\\Mirenza.scr /c:1234", L"/c:1234"},
        {L"Mirenza.scr", L""},
        {L"\"Mirenza.scr\"", L""},
        // The closing quote does not end the name: it goes on to the next blank.
        {L"\"C:\\a b\\Mirenza.scr\"/S", L""},
        // The spaces inside the arguments are theirs: the handle is read from its fourth
        // character on.
        {L"Mirenza.scr\t/p  99 ", L"/p  99 "},
        {L"\"unterminated /s", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        // The narrowed command line is printed on failure so the failing case can be seen.
        EXPECT_EQ(argumentsOf(c.commandLine), c.arguments) << fromWide(c.commandLine);
    }
}

TEST(WindowOfHandleTest, NamesOnlyWindowsThatExist) {
    const HWND desktop = ::GetDesktopWindow();
    // The handle is cut to 32 bits, as a number on a command line carries it; windowOfHandle must
    // map it back to the same window.
    const auto handle = static_cast<std::int32_t>(reinterpret_cast<LONG_PTR>(desktop));
    EXPECT_EQ(windowOfHandle(handle), desktop);
    // Zero, a large number and a negative one must all give nullopt.
    EXPECT_EQ(windowOfHandle(0), std::nullopt);
    EXPECT_EQ(windowOfHandle(0x7FFFFFF0), std::nullopt);
    EXPECT_EQ(windowOfHandle(-2), std::nullopt);
}

TEST(Win32RuntimeTest, ProgramFolderAndEnvironment) {
    Win32Runtime runtime;
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::string program = fromWide(std::wstring_view(path, length));
    // programDirectory ends without a separator, so a backslash and the executable's name rebuild
    // the module path.
    EXPECT_EQ(runtime.programDirectory() + "\\mirenza_windows_runtime_tests.exe", program);

    // The non-ASCII value checks the round trip from wide text to the narrow string.
    ASSERT_TRUE(::SetEnvironmentVariableW(L"MIRENZA_TEST_VALUE", L"星空 sky"));
    EXPECT_EQ(runtime.environmentVariable("MIRENZA_TEST_VALUE"), "星空 sky");
    // A null value deletes the variable, which then reads as an empty string.
    ASSERT_TRUE(::SetEnvironmentVariableW(L"MIRENZA_TEST_VALUE", nullptr));
    EXPECT_EQ(runtime.environmentVariable("MIRENZA_TEST_VALUE"), "");
}

TEST(Win32RuntimeTest, OneInstanceClaimPerSession) {
    Win32Runtime first;
    Win32Runtime second;
    EXPECT_TRUE(first.claimInstance());
    EXPECT_TRUE(first.claimInstance()) << "the holder keeps its claim";
    // A second runtime in the same process is refused while the first holds the claim.
    EXPECT_FALSE(second.claimInstance());
}

TEST(Win32RuntimeTest, FindsTopLevelWindowsByExactCaption) {
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"Mirenza設定", WS_POPUP, 0, 0, 10, 10,
                                          nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Win32Runtime runtime;
    EXPECT_TRUE(runtime.topLevelWindowExists("Mirenza設定"));
    // A prefix of the caption does not match.
    EXPECT_FALSE(runtime.topLevelWindowExists("Mirenza設"));
    EXPECT_FALSE(runtime.topLevelWindowExists("MirenzaForm1"));
    ::DestroyWindow(window);
    EXPECT_FALSE(runtime.topLevelWindowExists("Mirenza設定"));
}

}  // namespace
}  // namespace mirenza
