#pragma once

#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <memory>

namespace mirenza {

// A window that can also live as a child inside another program's X window, as the preview
// and a screen locker's display do.
class EmbeddableWidget : public QWidget {
public:
    using QWidget::QWidget;
    // Qt deletes the children of its stand-in for a host along with it: the native window goes
    // first, while the widget still knows it.
    ~EmbeddableWidget() override;
    EmbeddableWidget(const EmbeddableWidget&) = delete;
    EmbeddableWidget& operator=(const EmbeddableWidget&) = delete;

protected:
    // Makes the widget a child of the host window, still hidden.
    void embedInto(std::uint32_t hostWindow);
    // Places the widget at the host's top-left corner with a size in device pixels. Qt places
    // widgets in its own units, which differ from pixels under a scale factor; rounded up, the
    // widget leaves no pixel of the host uncovered.
    void fillHost(int widthPx, int heightPx);

private:
    std::unique_ptr<QWindow> host_;
};

}  // namespace mirenza
