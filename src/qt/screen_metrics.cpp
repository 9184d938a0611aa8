#include "qt/screen_metrics.h"

#include <QScreen>

namespace mirenza {

ScreenMetrics metricsOf(const QScreen& screen) {
    const QSize pixels = screen.geometry().size() * screen.devicePixelRatio();
    return {pixels.width(), pixels.height(), static_cast<float>(screen.logicalDotsPerInchX()),
            static_cast<float>(screen.logicalDotsPerInchY())};
}

}  // namespace mirenza
