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
    setGeometry(QRect(QPoint(0, 0),
                      ForeignHost::coveringSize(monitorPixels_.width(), monitorPixels_.height(),
                                                devicePixelRatio())));
    show();
}

Surface& SaverWindow::beginFrame() {
    return frame_.begin(monitorPixels_.width(), monitorPixels_.height());
}

void SaverWindow::presentFrame() {
    frame_.present();
}

void SaverWindow::exposeEvent(QExposeEvent* /*event*/) {
    frame_.showAgain();
}

void SaverWindow::resizeEvent(QResizeEvent* /*event*/) {
    frame_.followWindowSize();
}

void SaverWindow::keyPressEvent(QKeyEvent* /*event*/) {
    input_.keyDown();
}

// A click is a left-button press and release on the window; other buttons and moves do nothing.
// A window hears a double click as press, release, press, double click, release: the second
// press is no click of its own, so a double click swaps the sky once.
void SaverWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown_ = true;
    }
}

void SaverWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftButtonDown_) {
        leftButtonDown_ = false;
        if (QRect(QPoint(0, 0), size()).contains(event->position().toPoint())) {
            input_.click();
        }
    }
}

void SaverWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown_ = false;
    }
}

}  // namespace mirenza
