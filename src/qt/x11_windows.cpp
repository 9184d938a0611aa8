/*
 * Answers questions about X windows over an Xlib display: whether a top-level window with a given
 * caption exists, where a window lies on its root, whether a handle is a root window, and which
 * monitors there are. It also claims a one-instance selection under a server grab. Look-ups at
 * windows that may vanish run inside an ErrorTrap, which installs a counting error handler and
 * syncs around the requests so that their errors land in the count. Captions are compared as
 * UTF-8, read from _NET_WM_NAME and from WM_NAME in whichever encoding it came.
 */
#include "qt/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <limits>

#include "qt/x11_monitors.h"

namespace mirenza {

namespace {

// Xlib reports errors through one process-wide handler. A look-up at a window that vanished
// (or never existed) must not print anything or end the process, so errors are counted while
// a look-up runs and the previous handler is put back afterwards.
int errorsSeen = 0;

int countError(Display*, XErrorEvent*) {
    ++errorsSeen;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        // Syncing first hands errors of earlier requests to the old handler, so the count starts
        // with this trap's requests.
        XSync(display_, False);
        errorsSeen = 0;
        previous_ = XSetErrorHandler(countError);
    }
    ~ErrorTrap() {
        // Syncing before restoring makes errors of the trapped requests arrive while countError is
        // still installed.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool failed() {
        // XSync waits until the server has handled everything sent, so errors of requests made so
        // far are counted before the answer.
        XSync(display_, False);
        return errorsSeen != 0;
    }

private:
    Display* display_;
    XErrorHandler previous_;
};

// Latin-1 codes equal Unicode code points, so bytes below 0x80 stay and others become two bytes:
// 0xE9 gives 0xC3 0xA9.
std::string latin1ToUtf8(const unsigned char* text, unsigned long length) {
    std::string result;
    for (unsigned long i = 0; i < length; ++i) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

std::string utf8Property(Display* display, Window window, Atom property, Atom utf8String) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string result;
    // At most 4096 32-bit units (16384 bytes) are read, and only a UTF8_STRING of 8-bit items
    // counts; any other type gives an empty string.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, utf8String, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (type == utf8String && format == 8) {
            result.assign(reinterpret_cast<const char*>(data), count);
        }
        XFree(data);
    }
    return result;
}

// WM_NAME may come as Latin-1, UTF-8 or compound text, depending on who set it.
std::string legacyName(Display* display, Window window, Atom utf8String) {
    XTextProperty property{};
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) {
        return {};
    }
    std::string result;
    if (property.format == 8 && property.encoding == XA_STRING) {
        result = latin1ToUtf8(property.value, property.nitems);
    } else if (property.format == 8 && property.encoding == utf8String) {
        result.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    } else {
        // Other encodings, such as compound text, go through Xlib's conversion, and the first
        // string of the list is taken.
        char** list = nullptr;
        int count = 0;
        // The conversion returns a negative status on failure and a positive count of
        // unconvertible characters on partial success, so partial results are kept.
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success &&
            list != nullptr) {
            if (count > 0 && list[0] != nullptr) {
                result = list[0];
            }
            XFreeStringList(list);
        }
    }
    XFree(property.value);
    return result;
}

}  // namespace

X11Windows::X11Windows() {
    if (display_ != nullptr) {
        utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
        netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        // WM_STATE is looked up only if it exists, so it stays None on a server where no client
        // has set it, and no window then counts as a client.
        wmState_ = XInternAtom(display_, "WM_STATE", True);
    }
}

bool X11Windows::claimInstance() {
    if (display_ == nullptr) {
        return true;
    }
    // Without a display, every process counts as the only instance.
    const X11ServerGrab grab(display_);
    return connection_.claimSelection(XInternAtom(display_, "_MIRENZA_INSTANCE", False));
}

bool X11Windows::hasCaption(Window window, std::string_view caption) const {
    // Both names are tried, so a window with only WM_NAME set still matches.
    return utf8Property(display_, window, netWmName_, utf8String_) == caption ||
           legacyName(display_, window, utf8String_) == caption;
}

// Under a reparenting window manager the root's children are frames; the application's own
// top-level window, marked by WM_STATE, sits somewhere below its frame.
bool X11Windows::clientBelowHasCaption(Window window, std::string_view caption, int depth) const {
    // The depth bounds the descent: topLevelWindowExists passes 3, so a client up to three levels
    // below a child of the root is found.
    if (depth == 0) {
        return false;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // Asking for zero items returns only the property's type, which is None when WM_STATE is
        // absent.
        const bool isClient =
            wmState_ != None &&
            XGetWindowProperty(display_, children[i], wmState_, 0, 0, False, AnyPropertyType, &type,
                               &format, &items, &remaining, &data) == Success &&
            type != None;
        if (data != nullptr) {
            XFree(data);
        }
        // A client is judged by its own caption and not searched further; any other window is
        // descended into.
        found = isClient ? hasCaption(children[i], caption)
                         : clientBelowHasCaption(children[i], caption, depth - 1);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

bool X11Windows::topLevelWindowExists(std::string_view caption) const {
    if (display_ == nullptr) {
        return false;
    }
    ErrorTrap trap(display_);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    // Windows come and go while we look: a vanished one simply does not match.
    for (unsigned int i = 0; i < count && !found; ++i) {
        // Each child of the root is tested itself and then searched for a client below it; the
        // first match ends the loop.
        found = hasCaption(children[i], caption) ||
                clientBelowHasCaption(children[i], caption, /*depth=*/3);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

Rect X11Windows::windowRect(std::int32_t handle) const {
    if (display_ == nullptr || handle <= 0) {
        return {};
    }
    ErrorTrap trap(display_);
    const auto window = static_cast<Window>(handle);
    XWindowAttributes attributes{};
    Window child = 0;
    int left = 0;
    int top = 0;
    // Translating the origin to the root gives the window's place on the screen even inside nested
    // windows; failed() catches errors of a window that vanished.
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        XTranslateCoordinates(display_, window, attributes.root, 0, 0, &left, &top, &child) == 0 ||
        trap.failed()) {
        return {};
    }
    return {left, top, attributes.width, attributes.height};
}

std::vector<Rect> X11Windows::monitors() const {
    return x11Monitors(display_);
}

bool X11Windows::isRootWindow(std::int32_t handle) const {
    if (display_ == nullptr || handle <= 0) {
        return false;
    }
    // A handle matching the root of any screen counts, not only the default screen's.
    for (int screen = 0; screen < ScreenCount(display_); ++screen) {
        if (RootWindow(display_, screen) == static_cast<Window>(handle)) {
            return true;
        }
    }
    return false;
}

bool selectStructureNotify(Display* display, std::int32_t window) {
    if (display == nullptr || window <= 0) {
        return false;
    }
    ErrorTrap trap(display);
    // This connection's event mask on the window becomes StructureNotify alone, which brings
    // ConfigureNotify and DestroyNotify.
    XSelectInput(display, static_cast<Window>(window), StructureNotifyMask);
    // Requests of one connection are carried out in order: if the window is still there for
    // this question, the selection above has taken effect.
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, static_cast<Window>(window), &attributes) != 0 &&
           !trap.failed();
}

}  // namespace mirenza
