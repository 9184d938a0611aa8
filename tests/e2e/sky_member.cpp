// Stands in for another program on the display that holds a member selection of the savers' sky
// and puts a record of its own on the root window, for the end-to-end tests.
//
//   sky_member boot|now SECONDS [ITEMS]
//
// Records a start SECONDS (may be negative) after the boot or after now on the clock since boot,
// as ITEMS 32-bit numbers (4, as savers write them, unless given), holds the first member
// selection of screen 0, then prints "START NOW WALL" (nanoseconds: the start and now on that
// clock, now on the wall clock) and lives until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 ||
        (std::string_view(argv[1]) != "boot" && std::string_view(argv[1]) != "now")) {
        std::fprintf(stderr, "usage: sky_member boot|now SECONDS [ITEMS]\n");
        return 2;
    }
    const auto read = [](clockid_t id) {
        timespec clock{};
        clock_gettime(id, &clock);
        return std::int64_t{clock.tv_sec} * 1'000'000'000 + clock.tv_nsec;
    };
    const std::int64_t now = read(CLOCK_BOOTTIME);
    const std::int64_t wallNow = read(CLOCK_REALTIME);
    const std::int64_t start = (std::string_view(argv[1]) == "now" ? now : 0) +
                               std::strtoll(argv[2], nullptr, 10) * 1'000'000'000;
    const int count = argc == 4 ? std::atoi(argv[3]) : 4;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "sky_member: cannot open display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom member = XInternAtom(display, "_MIRENZA_SKY_BOOTTIME_S0_M0", False);
    if (XGetSelectionOwner(display, member) != None) {
        std::fprintf(stderr, "sky_member: the member selection is taken\n");
        return 1;
    }
    XSetSelectionOwner(display, member, XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0),
                       CurrentTime);
    const auto bits = static_cast<std::uint64_t>(start);
    std::vector<long> items{static_cast<long>(bits & 0xFFFFFFFFU), static_cast<long>(bits >> 32), 1,
                            0};
    items.resize(static_cast<std::size_t>(count), 0);
    XChangeProperty(display, root, XInternAtom(display, "_MIRENZA_SKY_BOOTTIME", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), count);
    XSync(display, False);
    std::printf("%lld %lld %lld\n", static_cast<long long>(start), static_cast<long long>(now),
                static_cast<long long>(wallNow));
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
