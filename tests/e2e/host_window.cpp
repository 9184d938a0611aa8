// A stand-in for the window of another program that the program draws into (a preview host or
// any other embedding host), for the end-to-end tests.
//
//   host_window [--vanish-when-entered] [--report-client-messages] WIDTHxHEIGHT[+X+Y] [CAPTION]
//
// Creates and maps a top-level window of that size, at 10,10 or the place given, filled with
// magenta, a colour no picture of the program uses, so that any part a child leaves uncovered shows
// in a screenshot. Once the window is mapped its id is printed in hexadecimal ("0x..."), as X11
// tools print window ids. The program lives until it is killed, until its window is closed
// (WM_DELETE_WINDOW) or until someone else destroys its window; the last two end it with status 0.
//
// With --vanish-when-entered the window destroys itself the moment another program puts a
// window into it, before that program can go on using it: the worst moment for the guest.
//
// With --report-client-messages every client message that reaches the window, or that is sent
// to the root window for a window manager, is printed after the id, one line each:
// "ClientMessage TYPE 0xWINDOW". A window manager hears such requests through the root's
// SubstructureRedirect; lacking that (only one client may hold it, and it would hold up every
// map request), the host listens as a screen locker does, through the root's StructureNotify and
// SubstructureNotify: a request sent with either mask reaches it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr unsigned long kMagenta = 0xFF00FF;

bool parseGeometry(const char* text, unsigned& width, unsigned& height, int& x, int& y) {
    char rest = '\0';
    int w = 0;
    int h = 0;
    const int fields = std::sscanf(text, "%dx%d+%d+%d%c", &w, &h, &x, &y, &rest);
    if ((fields != 2 && fields != 4) || w <= 0 || h <= 0) {
        return false;
    }
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
    return true;
}

void reportClientMessage(Display* display, const XClientMessageEvent& message) {
    char* type = XGetAtomName(display, message.message_type);
    std::printf("ClientMessage %s 0x%lx\n", type != nullptr ? type : "?", message.window);
    std::fflush(stdout);
    XFree(type);
}

}  // namespace

int main(int argc, char** argv) {
    bool vanishWhenEntered = false;
    bool reportClientMessages = false;
    for (; argc > 1 && std::string_view(argv[1]).starts_with("--"); --argc, ++argv) {
        const std::string_view option = argv[1];
        if (option == "--vanish-when-entered") {
            vanishWhenEntered = true;
        } else if (option == "--report-client-messages") {
            reportClientMessages = true;
        } else {
            break;
        }
    }
    unsigned width = 0;
    unsigned height = 0;
    int x = 10;
    int y = 10;
    if (argc < 2 || argc > 3 || !parseGeometry(argv[1], width, height, x, y)) {
        std::fprintf(stderr,
                     "usage: host_window [--vanish-when-entered] [--report-client-messages] "
                     "WIDTHxHEIGHT[+X+Y] [CAPTION]\n");
        return 2;
    }
    const char* caption = argc == 3 ? argv[2] : "Host";
    std::setlocale(LC_ALL, "");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "host_window: cannot open display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width,
                                              height, 0, kMagenta, kMagenta);
    // No SubstructureRedirect: a host that asked for it would swallow the map requests of the
    // windows put into it.
    XSelectInput(display, window,
                 StructureNotifyMask | (vanishWhenEntered ? SubstructureNotifyMask : NoEventMask));
    if (reportClientMessages) {
        XSelectInput(display, DefaultRootWindow(display),
                     StructureNotifyMask | SubstructureNotifyMask);
    }
    Xutf8SetWMProperties(display, window, caption, caption, nullptr, 0, nullptr, nullptr, nullptr);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption),
                    static_cast<int>(std::strlen(caption)));
    // Accepts the keyboard focus, as the window of a settings page does.
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XMapWindow(display, window);

    bool announced = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window == window && !announced) {
            std::printf("0x%lx\n", window);
            std::fflush(stdout);
            announced = true;
        } else if (event.type == ReparentNotify && event.xreparent.parent == window &&
                   vanishWhenEntered) {
            XDestroyWindow(display, window);
            XFlush(display);
        } else if (event.type == ClientMessage && event.xclient.window == window &&
                   static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
            return 0;
        } else if (event.type == ClientMessage && reportClientMessages && announced) {
            reportClientMessage(display, event.xclient);
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
            XCloseDisplay(display);
            return 0;
        }
    }
}
