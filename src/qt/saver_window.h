#pragma once

#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "platform/random_source.h"
#include "platform/runtime_services.h"
#include "qt/backing_store_frame.h"
#include "qt/built_in_pictures.h"
#include "qt/foreign_host.h"

namespace mirenza {

// The full-screen window: borderless over the primary screen, cursor hidden; or, for a screen
// locker, a child filling the locker's window. It only hands the timer, the click and the key
// press to the display and lends it the window's own pixels to draw each frame in.
class SaverWindow : public QWindow, private TickTimer, private FramePresenter {
    Q_OBJECT

public:
    // The sky must outlive the window.
    SaverWindow(const ScreenInfo& screen, CursorControl& cursor, ProcessControl& process,
                const SkySource& sky, std::int32_t appearRate);

    // Sets the display up, covers the primary screen, takes the keyboard focus (without a
    // window manager nobody else would give it) and shows the first frame.
    void showOverScreen();

    // Sets the display up inside another program's window, whose size the screen handed to the
    // constructor reports, and shows it there without taking the focus: the host owns the
    // keyboard.
    void showInHost(std::uint32_t hostWindow, int widthPx, int heightPx);

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void startTicking(int intervalMs) override;
    Surface& beginFrame() override;
    void presentFrame() override;

    RandomSource random_;
    BuiltInPictures pictures_;
    QTimer tickTimer_{this};
    BackingStoreFrame frame_{*this};
    SaverDisplay display_;
    bool leftButtonDown_ = false;
    // Last, so that the window leaves its host while the rest of it is still whole.
    std::optional<ForeignHost> host_;
};

}  // namespace mirenza
