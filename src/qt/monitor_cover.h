#pragma once

#include <QRasterWindow>

#include "qt/saver_window.h"

class QScreen;

namespace mirenza {

// A black window over a monitor that shows no sky, so that nothing of the desktop shows there
// while the saver runs. A key pressed while it has the focus ends the run as on the sky.
class MonitorCover : public QRasterWindow {
    Q_OBJECT

public:
    explicit MonitorCover(SaverInput& input);

    void showOverScreen(QScreen* screen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SaverInput& input_;
};

}  // namespace mirenza
