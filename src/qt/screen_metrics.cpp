/*
 * Turns a Qt screen's geometry, given in Qt's scaled units, into device pixels and pairs that size
 * with the screen's logical dots per inch.
 */
#include "qt/screen_metrics.h"

#include <QScreen>
#include <QtGlobal>

namespace mirenza {

Rect devicePlaceOf(const QScreen& screen) {
    const qreal scale = screen.devicePixelRatio();
    const QRect geometry = screen.geometry();
    // Each value is scaled and rounded on its own: at ratio 1.5 an x of 1280 and a width of 1366
    // become 1920 and 2049.
    return {qRound(geometry.x() * scale), qRound(geometry.y() * scale),
            qRound(geometry.width() * scale), qRound(geometry.height() * scale)};
}

ScreenMetrics metricsOf(const QScreen& screen) {
    const Rect place = devicePlaceOf(screen);
    return {place.width, place.height, static_cast<float>(screen.logicalDotsPerInchX()),
            static_cast<float>(screen.logicalDotsPerInchY())};
}

}  // namespace mirenza
