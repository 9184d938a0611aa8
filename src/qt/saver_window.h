#pragma once

#include <QSize>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "display/click_tracker.h"
#include "display/display_services.h"
#include "qt/backing_store_frame.h"
#include "qt/foreign_host.h"
#include "qt/x11_window_frame.h"

class QScreen;

namespace mirenza {

// What the full-screen display's windows hand on: a click on the sky, a key press, and a window
// that lost what it showed, which the display then draws whole.
class SaverInput {
public:
    virtual ~SaverInput() = default;
    virtual void click() = 0;
    virtual void keyDown() = 0;
    virtual void contentLost(const FramePresenter& window) = 0;
};

// One monitor's window of the full-screen display: borderless over its screen, or, for a screen
// locker, a child filling the locker's window. It keeps what it shows, changes it as the display
// asks and hands the click and the key press on.
class SaverWindow : public QWindow {
    Q_OBJECT

public:
    // Frames are at most the monitor's size in device pixels. Only the window that marks a
    // running saver is captioned.
    SaverWindow(SaverInput& input, QSize monitorPixels, bool captioned);

    // Covers the screen; the window that takes the keyboard focus asks for it, since without a
    // window manager nobody else would give it.
    void showOverScreen(QScreen* screen, bool takeFocus);
    // Shows the window inside another program's window, without taking the focus: the host
    // owns the keyboard.
    void showInHost(std::uint32_t hostWindow);
    // The monitor, or the host, took another size: frames take it, and inside a host the window
    // covers the host again.
    void followMonitor(QSize monitorPixels);

    // What the window shows, as the display changes it.
    FramePresenter& presenter() { return x11Frame_; }

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void coverHost();

    SaverInput& input_;
    QSize monitorPixels_;
    // On an X server the window is changed in the server; elsewhere in Qt's backing store.
    BackingStoreFrame frame_{*this};
    X11WindowFrame x11Frame_{*this, frame_, [this] { input_.contentLost(x11Frame_); }};
    ClickTracker clicks_;
    // Last, so that the window leaves its host while the rest of it is still whole.
    std::optional<ForeignHost> host_;
};

}  // namespace mirenza
