// Prints the monitors as Qt's screens and as the program's X11 services see them, one
// "SOURCE WxH+X+Y" line each, the primary first and the others from left to right.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/rect.h"
#include "qt/x11_windows.h"

namespace {

void print(const char* source, std::vector<mirenza::Rect> monitors) {
    const auto leftToRight = [](const mirenza::Rect& a, const mirenza::Rect& b) {
        return a.left != b.left ? a.left < b.left : a.top < b.top;
    };
    if (!monitors.empty()) {
        std::sort(monitors.begin() + 1, monitors.end(), leftToRight);
    }
    for (const mirenza::Rect& m : monitors) {
        std::printf("%s %dx%d+%d+%d\n", source, m.width, m.height, m.left, m.top);
    }
}

mirenza::Rect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    std::vector<mirenza::Rect> screens{rectOf(QGuiApplication::primaryScreen()->geometry())};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            screens.push_back(rectOf(screen->geometry()));
        }
    }
    print("qt", screens);
    print("x11", mirenza::X11Windows().monitors());
    return 0;
}
