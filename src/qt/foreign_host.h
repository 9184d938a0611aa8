#pragma once

#include <cstdint>
#include <memory>

class QWidget;
class QWindow;

namespace mirenza {

// Makes the widget's native window a child of another program's X window, still hidden. Keep
// the returned stand-in for the host as long as the widget's native window lives: Qt deletes
// a stand-in's children along with it, so the widget must destroy its native window first.
std::unique_ptr<QWindow> adoptIntoForeignWindow(QWidget& widget, std::uint32_t hostWindow);

}  // namespace mirenza
