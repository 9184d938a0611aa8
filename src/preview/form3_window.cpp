/*
 * Creates the frameless preview widget and puts its native window inside a host window given by
 * handle.
 */
#include "preview/form3_window.h"

#include <QWindow>

#include "startup/program_texts.h"

namespace mirenza {

Form3Window::Form3Window() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setWindowTitle(
        QString::fromUtf8(kPreviewCaption.data(), static_cast<qsizetype>(kPreviewCaption.size())));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void Form3Window::attachTo(std::int32_t hostWindowHandle, int width, int height) {
    QWindow* host = QWindow::fromWinId(static_cast<WId>(hostWindowHandle));
    // winId forces the native window to exist, so windowHandle is not null.
    winId();
    windowHandle()->setParent(host);
    setGeometry(0, 0, width, height);
    show();
}

}  // namespace mirenza
