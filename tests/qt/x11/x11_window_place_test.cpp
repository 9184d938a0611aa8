// Where a window sits on the root window, for windows nested as a screen locker nests them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdint>

#include "qt/x11_windows.h"

namespace mirenza {
namespace {

struct NestedWindow {
    int x;
    int y;
    unsigned width;
    unsigned height;
    unsigned border;
};

// Each window lies inside the one before it; the first is a child of the root window.
constexpr NestedWindow kNesting[] = {
    {300, 200, 1200, 800, 0},
    {50, 40, 1000, 700, 2},
    {10, 20, 640, 480, 3},
};

TEST(X11WindowPlace, IsOnTheRootWindowNotInTheParent) {
    // The windows belong to another client, as a locker's windows do.
    Display* host = XOpenDisplay(nullptr);
    ASSERT_NE(host, nullptr);
    Window parent = DefaultRootWindow(host);
    std::int32_t expectedLeft = 0;
    std::int32_t expectedTop = 0;
    std::int32_t handles[std::size(kNesting)] = {};
    for (std::size_t i = 0; i < std::size(kNesting); ++i) {
        const NestedWindow& nested = kNesting[i];
        parent = XCreateSimpleWindow(host, parent, nested.x, nested.y, nested.width, nested.height,
                                     nested.border, 0, 0);
        handles[i] = static_cast<std::int32_t>(parent);
    }
    XSync(host, False);

    X11Windows windows;
    for (std::size_t i = 0; i < std::size(kNesting); ++i) {
        const NestedWindow& nested = kNesting[i];
        // The window's inside starts past its border.
        expectedLeft += nested.x + static_cast<std::int32_t>(nested.border);
        expectedTop += nested.y + static_cast<std::int32_t>(nested.border);
        const Rect place = windows.windowRect(handles[i]);
        EXPECT_EQ(place.left, expectedLeft) << "window " << i;
        EXPECT_EQ(place.top, expectedTop) << "window " << i;
        EXPECT_EQ(place.width, static_cast<std::int32_t>(nested.width)) << "window " << i;
        EXPECT_EQ(place.height, static_cast<std::int32_t>(nested.height)) << "window " << i;
    }
    XCloseDisplay(host);
}

}  // namespace
}  // namespace mirenza
