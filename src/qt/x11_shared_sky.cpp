#include "qt/x11_shared_sky.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace mirenza {

namespace {

// More monitors than any desk holds. A process that finds every slot taken still shows the
// sky; it just does not count towards keeping it alive.
constexpr int kMemberSlots = 16;

// Four 32-bit halves: the start's low and high, then the seed's.
constexpr int kPropertyItems = 4;

std::string memberSelectionName(int screen, int slot) {
    return "_MIRENZA_SKY_S" + std::to_string(screen) + "_M" + std::to_string(slot);
}

std::optional<SkyStart> readSkyStart(Display* display, Window root, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, property, 0, kPropertyItems, False, XA_CARDINAL, &type,
                           &format, &count, &remaining, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<SkyStart> start;
    if (type == XA_CARDINAL && format == 32 && count == kPropertyItems && remaining == 0) {
        // Xlib hands 32-bit items over as longs, whatever the width of a long.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        const auto item = [items](int i) { return std::uint64_t{items[i] & 0xFFFFFFFFU}; };
        start = SkyStart{item(0) | (item(1) << 32), item(2) | (item(3) << 32)};
    }
    XFree(data);
    return start;
}

void writeSkyStart(Display* display, Window root, Atom property, const SkyStart& start) {
    const std::array<long, kPropertyItems> items{
        static_cast<long>(start.startNanoseconds & 0xFFFFFFFFU),
        static_cast<long>(start.startNanoseconds >> 32),
        static_cast<long>(start.seed & 0xFFFFFFFFU),
        static_cast<long>(start.seed >> 32),
    };
    XChangeProperty(display, root, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), kPropertyItems);
}

}  // namespace

SharedSkyStart::SharedSkyStart() : display_(XOpenDisplay(nullptr)) {
    if (display_ != nullptr) {
        screen_ = DefaultScreen(display_);
        property_ = XInternAtom(display_, "_MIRENZA_SKY", False);
    }
}

SharedSkyStart::~SharedSkyStart() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

// A slot held by anyone, this process included, means the sky runs. Only called with the server
// grabbed, so no other process can take the slot found free, nor end the sky, between the look
// and the claim.
bool SharedSkyStart::becomeMember() {
    if (memberWindow_ == 0) {
        memberWindow_ =
            XCreateSimpleWindow(display_, RootWindow(display_, screen_), 0, 0, 1, 1, 0, 0, 0);
    }
    std::array<Atom, kMemberSlots> selections{};
    std::array<Window, kMemberSlots> owners{};
    for (int slot = 0; slot < kMemberSlots; ++slot) {
        selections[slot] = XInternAtom(display_, memberSelectionName(screen_, slot).c_str(), False);
        owners[slot] = XGetSelectionOwner(display_, selections[slot]);
    }
    const bool running =
        std::any_of(owners.begin(), owners.end(), [](Window owner) { return owner != None; });
    const bool member = std::find(owners.begin(), owners.end(), memberWindow_) != owners.end();
    const auto freeSlot = std::find(owners.begin(), owners.end(), Window{None});
    if (!member && freeSlot != owners.end()) {
        XSetSelectionOwner(display_, selections[freeSlot - owners.begin()], memberWindow_,
                           CurrentTime);
    }
    return running;
}

SkyStart SharedSkyStart::join(const SkyStart& fresh) {
    if (display_ == nullptr) {
        return fresh;
    }
    const Window root = RootWindow(display_, screen_);
    XGrabServer(display_);
    const bool skyRuns = becomeMember();
    const std::optional<SkyStart> running =
        skyRuns ? readSkyStart(display_, root, property_) : std::nullopt;
    if (!running) {
        writeSkyStart(display_, root, property_, fresh);
    }
    XUngrabServer(display_);
    XSync(display_, False);
    return running.value_or(fresh);
}

}  // namespace mirenza
