#pragma once

#include <QImage>
#include <QTimer>
#include <cstdint>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "platform/random_source.h"
#include "platform/runtime_services.h"
#include "qt/embeddable_widget.h"

namespace mirenza {

// The full-screen window: borderless over the primary screen, cursor hidden; or, for a screen
// locker, a child filling the locker's window. It only hands the timer, the click and the key
// press to the display and shows the display's frame.
class SaverWindow : public EmbeddableWidget, private TickTimer, private FramePresenter {
    Q_OBJECT

public:
    SaverWindow(const ScreenInfo& screen, CursorControl& cursor, ProcessControl& process,
                std::int32_t appearRate);

    // Sets the display up, covers the primary screen, takes the keyboard focus (without a
    // window manager nobody else would give it) and shows the first frame.
    void showOverScreen();

    // Sets the display up inside another program's window, whose size the screen handed to the
    // constructor reports, and shows it there without taking the focus: the host owns the
    // keyboard.
    void showInHost(std::uint32_t hostWindow, int widthPx, int heightPx);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startTicking(int intervalMs) override;
    Surface& beginFrame() override;
    void presentFrame() override;

    RandomSource random_;
    QTimer tickTimer_;
    SaverDisplay display_;
    Surface frame_{0, 0};
    QImage frameImage_;
    bool leftButtonDown_ = false;
};

}  // namespace mirenza
