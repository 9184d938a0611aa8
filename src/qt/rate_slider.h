#pragma once

#include <QScrollBar>

namespace mirenza {

// The settings dialog's horizontal slider. A scroll bar's keys scroll a view, so Qt turns Left
// and Right the other way round; here each arrow key moves the thumb one step towards its own
// end, as the arrow buttons do, while PageUp, PageDown, Home and End keep the scroll bar's
// meaning (large step down, large step up, the ends). The slider shows a focus frame while it has
// the keyboard focus.
class RateSlider : public QScrollBar {
    Q_OBJECT

public:
    explicit RateSlider(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mirenza
