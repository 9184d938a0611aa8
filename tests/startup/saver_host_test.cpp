/*
 * Fixes how saverHostWindow finds the window to draw in. A -window-id or --window-id argument,
 * anywhere on the line, wins over XSCREENSAVER_WINDOW. Either source is read as decimal, or as
 * hexadecimal after 0x or 0X, up to 4294967295. nullopt means that no window was named at all,
 * while 0 means one was named by text that is no window ID.
 */
#include "startup/saver_host.h"

#include <gtest/gtest.h>

#include <optional>

namespace mirenza {
namespace {

TEST(SaverHostWindowTest, ReadsTheWindowNamedByTheArgumentsOrTheEnvironment) {
    const struct {
        const char* commandLine;
        const char* xscreensaverWindow;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"/s", "", std::nullopt},
        {"/s", "0x1a00007", 0x1a00007},
        {"/s", "27262983", 27262983},
        {"/s -window-id 0x2c00003", "", 0x2c00003},
        {"/s -window-id 0X2C00003", "0x1a00007", 0x2c00003},
        {"/s --window-id 46137347", "0x1a00007", 46137347},
        {"-window-id 9 /s", "", 9},
        {"/s -window-id 4294967295", "", 4294967295u},
        // Named, but by no window ID: 0 names no window.
        {"/s -window-id", "0x1a00007", 0},
        {"/s -window-id 4294967296", "", 0},
        {"/s -window-id 0x100000000", "", 0},
        {"/s -window-id -5", "", 0},
        {"/s -window-id +5", "", 0},
        {"/s -window-id 12abc", "", 0},
        {"/s -window-id 0x", "", 0},
        {"/s", "root", 0},
        {"/s", " 9", 0},
        // Not the option itself.
        {"/s -window-idx 9", "", std::nullopt},
        {"/s window-id 9", "", std::nullopt},
    };
    // A bare option with no value still overrides the environment and gives 0. Signs, trailing
    // letters, leading blanks and values past 32 bits also give 0. An option counts only as the
    // exact word, so -window-idx falls back to the empty environment.
    for (const auto& c : cases) {
        EXPECT_EQ(saverHostWindow(c.commandLine, c.xscreensaverWindow), c.expected)
            << "\"" << c.commandLine << "\" with XSCREENSAVER_WINDOW=\"" << c.xscreensaverWindow
            << "\"";
    }
}

}  // namespace
}  // namespace mirenza
