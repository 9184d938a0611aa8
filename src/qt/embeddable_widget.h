#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "qt/foreign_host.h"

namespace mirenza {

// A widget that can also live as a child inside another program's X window, as the preview
// does.
class EmbeddableWidget : public QWidget {
public:
    using QWidget::QWidget;
    // The native window goes first, while the widget still knows it: the widget must tear down
    // its own window, not have it taken from under it.
    ~EmbeddableWidget() override;
    EmbeddableWidget(const EmbeddableWidget&) = delete;
    EmbeddableWidget& operator=(const EmbeddableWidget&) = delete;

protected:
    // Makes the widget a child of the host window, still hidden.
    void embedInto(std::uint32_t hostWindow);
    // Places the widget at the host's top-left corner with a size in device pixels.
    void fillHost(int widthPx, int heightPx);

private:
    std::optional<ForeignHost> host_;
};

}  // namespace mirenza
