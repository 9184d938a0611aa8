#pragma once

#include "display/sky_start.h"

struct _XDisplay;

namespace mirenza {

// The start that the saver processes of one screen share without talking to each other, as a
// screen locker starts one per monitor. The first records its start on the root window; every
// process that runs with that sky owns one member selection, which the X server takes back when
// the process's connection closes, also when it is killed. A sky with no member left is over:
// the next process records a fresh one, as it does in place of a record it does not join
// (skyToJoin). Holds an X connection of its own.
class SharedSkyStart {
public:
    SharedSkyStart();
    ~SharedSkyStart();
    SharedSkyStart(const SharedSkyStart&) = delete;
    SharedSkyStart& operator=(const SharedSkyStart&) = delete;

    bool connected() const { return display_ != nullptr; }

    // The start of the sky that running savers show, or else `fresh`, recorded for the savers
    // that come later; from then on this process keeps the sky alive while it runs. Without an
    // X display, `fresh`. The start of `fresh` is now on the sky's clock.
    SkyStart join(const SkyStart& fresh);

private:
    // Whether a sky ran before this process became one of its members.
    bool becomeMember();

    _XDisplay* display_ = nullptr;
    int screen_ = 0;
    unsigned long property_ = 0;
    // The unmapped window that owns this process's member selection, once claimed.
    unsigned long memberWindow_ = 0;
};

}  // namespace mirenza
