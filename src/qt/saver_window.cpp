#include "qt/saver_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/pictures.h"
#include "qt/program_icon.h"
#include "qt/qt_text.h"
#include "qt/surface_image.h"

namespace mirenza {

SaverWindow::SaverWindow(const ScreenInfo& screen, CursorControl& cursor, ProcessControl& process,
                         std::int32_t appearRate)
    : EmbeddableWidget(nullptr, Qt::FramelessWindowHint),
      display_(SaverServices{screen, cursor, process, random_, *this, *this},
               SaverPictures{loadPicture(Picture::StarSky), loadPicture(Picture::ConstellationSky),
                             loadPicture(Picture::SaucerSheet)},
               appearRate) {
    setWindowTitle(toQString(kSaverCaption));
    setWindowIcon(programIcon());
    // Every pixel is painted from the frame surface; nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    tickTimer_.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer_, &QTimer::timeout, this, [this] { display_.tick(); });
}

void SaverWindow::showOverScreen() {
    display_.load();
    QScreen* screen = QGuiApplication::primaryScreen();
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    display_.prepareBackdrop();
}

void SaverWindow::showInHost(std::uint32_t hostWindow, int widthPx, int heightPx) {
    display_.load();
    embedInto(hostWindow);
    setAttribute(Qt::WA_ShowWithoutActivating);
    fillHost(widthPx, heightPx);
    show();
    display_.prepareBackdrop();
}

void SaverWindow::startTicking(int intervalMs) {
    tickTimer_.start(intervalMs);
}

Surface& SaverWindow::beginFrame() {
    if (frameImage_.isNull()) {
        // The surface never moves or changes size once the display is set up, so the frame is
        // never copied for Qt.
        frame_.resize(display_.width(), display_.height());
        frameImage_ = imageOf(frame_);
        frameImage_.setDevicePixelRatio(devicePixelRatioF());
    }
    return frame_;
}

void SaverWindow::presentFrame() {
    update();
}

void SaverWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), frameImage_);
}

void SaverWindow::keyPressEvent(QKeyEvent* /*event*/) {
    display_.keyDown();
}

// A click is a left-button press and release on the window; other buttons and moves do nothing.
// The second press of a double click is not a click of its own, so a double click swaps the sky
// once.
void SaverWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown_ = true;
    }
}

void SaverWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftButtonDown_) {
        leftButtonDown_ = false;
        if (rect().contains(event->position().toPoint())) {
            display_.click();
        }
    }
}

void SaverWindow::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

}  // namespace mirenza
