#include "qt/saver_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "qt/heap_trim.h"
#include "qt/program_icon.h"
#include "qt/qt_text.h"

namespace mirenza {

SaverWindow::SaverWindow(const ScreenInfo& screen, CursorControl& cursor, ProcessControl& process,
                         const SkySource& sky, std::int32_t appearRate)
    : display_(SaverServices{screen, cursor, process, random_, *this, *this, pictures_, sky},
               appearRate) {
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setTitle(toQString(kSaverCaption));
    setIcon(programIcon());
    tickTimer_.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer_, &QTimer::timeout, this, [this] { display_.tick(); });
}

void SaverWindow::showOverScreen() {
    display_.load();
    QScreen* screen = QGuiApplication::primaryScreen();
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
    requestActivate();
    display_.prepareBackdrop();
    returnFreedHeapToSystem();
}

void SaverWindow::showInHost(std::uint32_t hostWindow, int widthPx, int heightPx) {
    display_.load();
    host_.emplace(hostWindow);
    host_->adopt([this] {
        create();
        return this;
    });
    setGeometry(
        QRect(QPoint(0, 0), ForeignHost::coveringSize(widthPx, heightPx, devicePixelRatio())));
    show();
    display_.prepareBackdrop();
    returnFreedHeapToSystem();
}

void SaverWindow::startTicking(int intervalMs) {
    tickTimer_.start(intervalMs);
}

Surface& SaverWindow::beginFrame() {
    return frame_.begin(display_.width(), display_.height());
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
    display_.keyDown();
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
            display_.click();
        }
    }
}

void SaverWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown_ = false;
    }
}

}  // namespace mirenza
