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

void SaverWindow::exposeEvent(QExposeEvent* /*event*/) {
    frame_.showAgain();
}

void SaverWindow::resizeEvent(QResizeEvent* /*event*/) {
    frame_.followWindowSize();
    input_.contentLost(frame_);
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
