/*
 * Covers one screen with a frameless full-screen window painted solid black, and passes every key
 * pressed in it to the saver's input.
 */
#include "qt/monitor_cover.h"

#include <QPainter>
#include <QScreen>

namespace mirenza {

MonitorCover::MonitorCover(SaverInput& input) : input_(input) {
    setFlags(Qt::Window | Qt::FramelessWindowHint);
}

void MonitorCover::showOverScreen(QScreen* screen) {
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
}

void MonitorCover::paintEvent(QPaintEvent* /*event*/) {
    // Every pixel turns black, whatever region the event asks for.
    QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black);
}

void MonitorCover::keyPressEvent(QKeyEvent* /*event*/) {
    input_.keyDown();
}

}  // namespace mirenza
