#include "qt/screen_metrics.h"

#include <QScreen>

namespace mirenza {

namespace {

constexpr float kTwipsPerInch = 1440.0F;

}  // namespace

ScreenMetrics metricsOf(const QScreen& screen) {
    const QSize pixels = screen.geometry().size() * screen.devicePixelRatio();
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = kTwipsPerInch / static_cast<float>(screen.logicalDotsPerInchX());
    metrics.twipsPerPixelY = kTwipsPerInch / static_cast<float>(screen.logicalDotsPerInchY());
    metrics.widthTwips = static_cast<float>(pixels.width()) * metrics.twipsPerPixelX;
    metrics.heightTwips = static_cast<float>(pixels.height()) * metrics.twipsPerPixelY;
    return metrics;
}

}  // namespace mirenza
