#pragma once

#include "display/sky_start.h"

namespace mirenza {

class X11Connection;

// The start that the saver processes of one screen share without talking to each other, as a
// screen locker starts one per monitor. The first records its start on the root window; every
// process that runs with that sky owns one member selection, which the X server takes back when
// the process's connection closes, also when it is killed. A sky with no member left is over:
// the next process records a fresh one, as it does in place of a record it does not join
// (skyToJoin). Works over the program's own X connection, which must outlive it.
class SharedSkyStart {
public:
    explicit SharedSkyStart(X11Connection& connection);

    // The start of the sky that running savers show, or else `fresh`, recorded for the savers
    // that come later; from then on this process keeps the sky alive while it runs. Without an
    // X display, `fresh`. The start of `fresh` is now on the sky's clock.
    SkyStart join(const SkyStart& fresh);

private:
    // Whether a sky ran before this process became one of its members.
    bool becomeMember();

    X11Connection& connection_;
    int screen_ = 0;
    unsigned long property_ = 0;
};

}  // namespace mirenza
