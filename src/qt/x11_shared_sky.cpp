#include "qt/x11_shared_sky.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "display/sky_record.h"
#include "qt/x11_connection.h"

namespace mirenza {

namespace {

// More monitors than any desk holds. A process that finds every slot taken still shows the
// sky; it just does not count towards keeping it alive.
constexpr int kMemberSlots = 16;

// The names say the clock the start is on: savers that recorded their start on another clock
// use other names, so that neither misreads the other's record.
constexpr const char* kRecordName = "_MIRENZA_SKY_BOOTTIME";

std::string memberSelectionName(int screen, int slot) {
    return std::string(kRecordName) + "_S" + std::to_string(screen) + "_M" + std::to_string(slot);
}

// What the root window holds under the record's name, as it is: one item more than a record has
// is asked for, so that a longer one shows.
std::optional<FoundSkyRecord> readRecord(Display* display, Window root, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, property, 0, kSkyRecordItems + 1, False, AnyPropertyType,
                           &type, &format, &count, &remaining, &data) != Success) {
        return std::nullopt;
    }
    std::optional<FoundSkyRecord> found;
    if (type != None) {
        found = FoundSkyRecord{type == XA_CARDINAL, format, {}};
        if (format == 32) {
            // Xlib hands 32-bit items over as longs, whatever the width of a long.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i) {
                found->items.push_back(static_cast<std::uint32_t>(items[i]));
            }
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

void writeRecord(Display* display, Window root, Atom property, const SkyStart& start) {
    std::array<long, kSkyRecordItems> items{};
    const auto record = recordOf(start);
    std::copy(record.begin(), record.end(), items.begin());
    XChangeProperty(display, root, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), kSkyRecordItems);
}

}  // namespace

SharedSkyStart::SharedSkyStart(X11Connection& connection) : connection_(connection) {
    if (Display* display = connection_.display()) {
        screen_ = DefaultScreen(display);
        property_ = XInternAtom(display, kRecordName, False);
    }
}

// A slot held by anyone, this process included, means the sky runs. Only called with the server
// grabbed, so no other process can take the slot found free, nor end the sky, between the look
// and the claim.
bool SharedSkyStart::becomeMember() {
    Display* display = connection_.display();
    std::array<Atom, kMemberSlots> selections{};
    std::array<Window, kMemberSlots> owners{};
    for (int slot = 0; slot < kMemberSlots; ++slot) {
        selections[slot] = XInternAtom(display, memberSelectionName(screen_, slot).c_str(), False);
        owners[slot] = XGetSelectionOwner(display, selections[slot]);
    }
    const bool running =
        std::any_of(owners.begin(), owners.end(), [](Window owner) { return owner != None; });
    const bool member =
        connection_.selectionOwner() != None &&
        std::find(owners.begin(), owners.end(), connection_.selectionOwner()) != owners.end();
    const auto freeSlot = std::find(owners.begin(), owners.end(), Window{None});
    if (!member && freeSlot != owners.end()) {
        connection_.claimSelection(selections[freeSlot - owners.begin()]);
    }
    return running;
}

SkyStart SharedSkyStart::join(const SkyStart& fresh) {
    Display* display = connection_.display();
    if (display == nullptr) {
        return fresh;
    }
    const Window root = RootWindow(display, screen_);
    const X11ServerGrab grab(display);
    const bool skyRuns = becomeMember();
    const std::optional<SkyStart> running =
        skyToJoin(skyRuns, readRecord(display, root, property_), fresh.startNanoseconds);
    if (!running) {
        writeRecord(display, root, property_, fresh);
    }
    return running.value_or(fresh);
}

}  // namespace mirenza
