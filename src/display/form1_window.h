#pragma once

#include <QWidget>

#include "platform/runtime_services.h"

namespace mirenza {

// The full-screen window: borderless over the primary screen, cursor hidden, any key ends the
// saver.
class Form1Window : public QWidget {
    Q_OBJECT

public:
    Form1Window(CursorControl& cursor, ProcessControl& process);

    // Covers the primary screen and takes the keyboard focus; without a window manager nobody
    // else would give it.
    void showOverScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CursorControl& cursor_;
    ProcessControl& process_;
};

}  // namespace mirenza
