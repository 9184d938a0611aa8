/*
 * Builds the saver's borderless, black, focusable window with the program's caption and icon.
 * showOverScreen then lays it over the primary screen's geometry, hides the cursor and takes
 * focus, and any key press shows the cursor again and ends the process with code 0.
 */
#include "display/form1_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/qt_pictures.h"
#include "startup/program_texts.h"

namespace mirenza {

Form1Window::Form1Window(CursorControl& cursor, ProcessControl& process)
    : QWidget(nullptr, Qt::FramelessWindowHint), cursor_(cursor), process_(process) {
    setWindowTitle(
        QString::fromUtf8(kDisplayCaption.data(), static_cast<qsizetype>(kDisplayCaption.size())));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(programIcon());
}

void Form1Window::showOverScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    setScreen(screen);
    setGeometry(screen->geometry());
    cursor_.showCursor(false);
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void Form1Window::keyPressEvent(QKeyEvent* /*event*/) {
    cursor_.showCursor(true);
    process_.endProcess(0);
}

}  // namespace mirenza
