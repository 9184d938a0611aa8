#pragma once

#include <utility>

namespace mirenza {

// Tells the clicks on the sky from the other things the left button does. A click is a press
// and a release of the left button on the window, released inside it. A window hears a double
// click as press, release, press (reported as a double click), release: the second press is no
// click of its own, so a double click swaps the sky once.
class ClickTracker {
public:
    void leftPressed() { down_ = true; }
    void leftDoubleClicked() { down_ = false; }
    // Whether this release ends a click.
    bool leftReleased(bool inside) { return std::exchange(down_, false) && inside; }

private:
    bool down_ = false;
};

}  // namespace mirenza
