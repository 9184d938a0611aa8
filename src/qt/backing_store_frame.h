#pragma once

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWindow>
#include <cstdint>

#include "display/display_services.h"
#include "platform/surface.h"

namespace mirenza {

// What a raster window shows, kept in its backing store's own image and changed there as the
// display asks. On X11 that image lives in memory shared with the X server (MIT-SHM) when the
// server offers it, so a change reaches the screen without another copy in this process.
class BackingStoreFrame : public FramePresenter {
public:
    explicit BackingStoreFrame(QWindow& window);

    // Gives the backing store the window's size; what it held is gone when the size changed.
    // Returns whether it changed.
    bool followWindowSize();

    Size size() const override;
    void scrollLeft(std::int32_t columns) override;
    Surface& beginArea(const Rect& area) override;
    void putArea() override {}
    void present() override;

    // Puts what the window shows on the screen again, when it shows anything: after an expose.
    void showAgain();

private:
    // The window's pixels, from the first change of a tick on until it presents.
    Surface& pixels();
    void flush(const QRegion& region);

    QWindow& window_;
    QBackingStore store_;
    bool painting_ = false;
    Surface image_{0, 0};
    // Where the window's pixels are kept when its image is not 32-bit RGB (an X server of 16-bit
    // depth): converted into the image as each tick presents.
    Surface converted_{0, 0};
    QImage convertedImage_;  // over the pixels of converted_
    bool converting_ = false;
    Surface area_{0, 0};
    QRegion changed_;
    bool hasFrame_ = false;
};

}  // namespace mirenza
