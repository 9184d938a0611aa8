/*
 * Checks userConfigHome: an absolute XDG_CONFIG_HOME is used as given, an empty or relative one
 * falls back to HOME plus "/.config", and with neither set the result is empty.
 */
#include "settings/settings_location.h"

#include <gtest/gtest.h>

namespace mirenza {
namespace {

TEST(UserConfigHomeTest, FollowsTheBaseDirectoryRules) {
    const struct {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/srv/config", "/home/ayumi", "/srv/config"},
        {"", "/home/ayumi", "/home/ayumi/.config"},
        {"relative/config", "/home/ayumi", "/home/ayumi/.config"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(userConfigHome(c.xdgConfigHome, c.home), c.expected)
            << "XDG_CONFIG_HOME=" << c.xdgConfigHome << " HOME=" << c.home;
    }
}

}  // namespace
}  // namespace mirenza
