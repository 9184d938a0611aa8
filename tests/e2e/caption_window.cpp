// A plain X11 top-level window with a given caption and size, for the end-to-end tests: it
// stands in for a running instance, or for a host window to draw into. Prints its window id
// once it is mapped, then lives until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: caption_window CAPTION [WIDTH HEIGHT]\n");
        return 2;
    }
    std::setlocale(LC_ALL, "");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "caption_window: cannot open display\n");
        return 1;
    }
    const unsigned width = argc >= 4 ? static_cast<unsigned>(std::atoi(argv[2])) : 200;
    const unsigned height = argc >= 4 ? static_cast<unsigned>(std::atoi(argv[3])) : 150;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, width, height, 0,
                            BlackPixel(display, 0), WhitePixel(display, 0));
    XSelectInput(display, window, StructureNotifyMask);

    Xutf8SetWMProperties(display, window, argv[1], argv[1], nullptr, 0, nullptr, nullptr, nullptr);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(argv[1]),
                    static_cast<int>(std::strlen(argv[1])));
    XMapWindow(display, window);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("0x%lx\n", window);
            std::fflush(stdout);
        }
    }
}
