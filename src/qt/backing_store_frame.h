#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWindow>
#include <cstdint>

#include "platform/surface.h"

namespace mirenza {

// The memory a raster window's frames are drawn in: its backing store's own image, lent to the
// drawing as a surface. On X11 that image lives in memory shared with the X server (MIT-SHM)
// when the server offers it, so a frame reaches the screen without another copy in this
// process.
class BackingStoreFrame {
public:
    explicit BackingStoreFrame(QWindow& window);

    // Gives the backing store the window's size; what it held is gone when the size changed.
    void followWindowSize();

    // Starts a frame over the whole window and returns where to draw it: the window's top-left
    // corner, at most maxWidth x maxHeight device pixels, empty while the window has no pixels.
    // Valid until present.
    Surface& begin(std::int32_t maxWidth, std::int32_t maxHeight);
    // Ends the frame begun last and puts it on the screen, once the window is exposed.
    void present();
    // Puts the last frame on the screen again, when there is one: after an expose.
    void showAgain();

private:
    void flush();

    QWindow& window_;
    QBackingStore store_;
    Surface frame_{0, 0};
    // Where frames are drawn when the window's pixels are not 32-bit RGB (an X server of 16-bit
    // depth): converted into the window's image as each frame ends.
    Surface converted_{0, 0};
    QImage convertedImage_;  // over the pixels of converted_
    bool converting_ = false;
    bool hasFrame_ = false;
};

}  // namespace mirenza
