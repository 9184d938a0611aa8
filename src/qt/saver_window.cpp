#include "qt/saver_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "display/saver_caption.h"
#include "qt/program_icon.h"
#include "qt/qt_text.h"

namespace mirenza {

SaverWindow::SaverWindow(SaverInput& input, QSize monitorPixels, bool captioned)
    : input_(input), monitorPixels_(monitorPixels) {
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    if (captioned) {
        setTitle(toQString(kSaverCaption));
    }
    setIcon(programIcon());
}

void SaverWindow::showOverScreen(QScreen* screen, bool takeFocus) {
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
    if (takeFocus) {
        requestActivate();
    }
}

void SaverWindow::showInHost(std::uint32_t hostWindow) {
    host_.emplace(hostWindow);
    host_->adopt([this] {
        create();
        return this;
    });
    coverHost();
    show();
}

void SaverWindow::followMonitor(QSize monitorPixels) {
    monitorPixels_ = monitorPixels;
    if (host_) {
        coverHost();
    }
}

void SaverWindow::coverHost() {
    setGeometry(QRect(QPoint(0, 0),
                      ForeignHost::coveringSize(monitorPixels_.width(), monitorPixels_.height(),
                                                devicePixelRatio())));
}

// The server keeps nothing of a window that was covered or off the screen: the display draws
// it whole again. Qt's backing store keeps it and only puts it out again.
void SaverWindow::exposeEvent(QExposeEvent* /*event*/) {
    if (x11Frame_.direct()) {
        input_.contentLost(x11Frame_);
    } else {
        frame_.showAgain();
    }
}

void SaverWindow::resizeEvent(QResizeEvent* /*event*/) {
    // On the server the window's pixels are the display's alone: no backing store of its size.
    if (!x11Frame_.direct()) {
        frame_.followWindowSize();
    }
    input_.contentLost(x11Frame_);
}

void SaverWindow::keyPressEvent(QKeyEvent* /*event*/) {
    input_.keyDown();
}

// Other buttons and moves do nothing.
void SaverWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        clicks_.leftPressed();
    }
}

void SaverWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        clicks_.leftReleased(QRect(QPoint(0, 0), size()).contains(event->position().toPoint()))) {
        input_.click();
    }
}

void SaverWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        clicks_.leftDoubleClicked();
    }
}

}  // namespace mirenza
