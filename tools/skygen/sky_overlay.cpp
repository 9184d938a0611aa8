#include "skygen/sky_overlay.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "skygen/star_field.h"

namespace mirenza::skygen {

namespace {

const QColor kFigureColour(140, 32, 32);
const QColor kConstellationColour(96, 144, 255);
const QColor kStarNameColour(255, 222, 96);
const QColor kDeepSkyColour(100, 214, 120);

constexpr double kFigureGap = 4.0;       // pixels left free around each star
constexpr double kBrightestNamed = 2.0;  // magnitude limit for star names
constexpr double kMarkedStar = 3.0;      // names keep clear of stars brighter than this
constexpr double kLabelMargin = 1.0;

// Draws something at its place and one turn to either side, so whatever crosses the join shows
// on both sides of it.
template <typename Draw>
void aroundTheJoin(Draw draw) {
    for (const int shift : {-kSkyWidth, 0, kSkyWidth}) {
        draw(static_cast<double>(shift));
    }
}

bool inBand(SkyPoint point, double margin) {
    return std::abs(point.dec) <= kNorthEdge - margin;
}

// Free places for names; a rectangle near the join is compared with its copies on the other side.
class LabelSpace {
public:
    bool isFree(const QRectF& box) const {
        for (const QRectF& taken : taken_) {
            for (const int shift : {-kSkyWidth, 0, kSkyWidth}) {
                if (taken.translated(shift, 0).intersects(box)) {
                    return false;
                }
            }
        }
        return box.top() >= 0 && box.bottom() <= kSkyHeight;
    }
    void take(const QRectF& box) { taken_.push_back(box); }

private:
    std::vector<QRectF> taken_;
};

QRectF textBox(const QFontMetricsF& metrics, const QString& text, QPointF topLeft) {
    return QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()))
        .adjusted(-kLabelMargin, -kLabelMargin, kLabelMargin, kLabelMargin);
}

void drawText(QPainter& painter, const QFontMetricsF& metrics, const QString& text,
              const QRectF& box, const QColor& colour) {
    painter.setPen(colour);
    const QPointF baseline(box.left() + kLabelMargin, box.top() + kLabelMargin + metrics.ascent());
    aroundTheJoin([&](double shift) { painter.drawText(baseline + QPointF(shift, 0), text); });
}

// Places a name beside a point of `radius`: right, left, below, above, in that order.
bool placeBeside(QPainter& painter, LabelSpace& space, const QFontMetricsF& metrics,
                 const SkyName& name, QPointF at, double radius, const QColor& colour) {
    const double width = metrics.horizontalAdvance(name.text);
    const double height = metrics.height();
    const QPointF candidates[] = {
        {at.x() + radius + 2, at.y() - height / 2},
        {at.x() - radius - 2 - width, at.y() - height / 2},
        {at.x() - width / 2, at.y() + radius + 1},
        {at.x() - width / 2, at.y() - radius - 1 - height},
    };
    for (const QPointF& topLeft : candidates) {
        const QRectF box = textBox(metrics, name.text, topLeft);
        if (space.isFree(box)) {
            space.take(box);
            drawText(painter, metrics, name.text, box, colour);
            return true;
        }
    }
    return false;
}

}  // namespace

void drawFigures(QPainter& painter, const Catalogue& catalogue, const SkyProjection& projection) {
    painter.setPen(QPen(kFigureColour, 1.0));
    for (const auto& line : catalogue.figureLines) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const QPointF from = projection.toImage(line[i]);
            QPointF to = projection.toImage(line[i + 1]);
            // The short way round: a segment crossing the join runs past the picture's edge.
            if (to.x() - from.x() > kSkyWidth / 2.0) {
                to.rx() -= kSkyWidth;
            } else if (from.x() - to.x() > kSkyWidth / 2.0) {
                to.rx() += kSkyWidth;
            }
            const QPointF along = to - from;
            const double length = std::hypot(along.x(), along.y());
            if (length <= 2 * kFigureGap + 1) {
                continue;
            }
            const QPointF gap = along * (kFigureGap / length);
            aroundTheJoin([&](double shift) {
                painter.drawLine(from + gap + QPointF(shift, 0), to - gap + QPointF(shift, 0));
            });
        }
    }
}

void drawNames(QPainter& painter, const Catalogue& catalogue, const SkyProjection& projection) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(14);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    LabelSpace space;

    // Constellation names first, centred on their points, moved up or down when taken.
    for (const SkyName& name : catalogue.constellationNames) {
        if (!inBand(name.at, 3)) {
            continue;
        }
        const QPointF at = projection.toImage(name.at);
        const auto boxAt = [&](double lift) {
            return textBox(metrics, name.text,
                           {at.x() - metrics.horizontalAdvance(name.text) / 2,
                            at.y() - metrics.height() / 2 + lift});
        };
        QRectF chosen = boxAt(0);
        for (const double lift : {0.0, -16.0, 16.0, -32.0, 32.0}) {
            if (space.isFree(boxAt(lift))) {
                chosen = boxAt(lift);
                break;
            }
        }
        space.take(chosen);
        drawText(painter, metrics, name.text, chosen, kConstellationColour);
    }

    // Other names keep clear of the brighter stars.
    for (const Star& star : catalogue.stars) {
        if (star.magnitude >= kMarkedStar) {
            break;
        }
        const QPointF at = projection.toImage(star.at);
        const double radius = starRadius(star.magnitude);
        space.take(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
    }

    for (const SkyName& name : catalogue.starNames) {
        if (name.magnitude > kBrightestNamed) {
            break;
        }
        if (inBand(name.at, 0)) {
            placeBeside(painter, space, metrics, name, projection.toImage(name.at),
                        starRadius(name.magnitude), kStarNameColour);
        }
    }

    // A ring may sit among bright stars (the Orion Nebula does); only a brighter object's ring
    // on the same spot hides it.
    constexpr double kRingRadius = 3.0;
    LabelSpace rings;
    for (const SkyName& name : catalogue.deepSkyNames) {
        if (!inBand(name.at, kRingRadius / kPixelsPerDegree)) {
            continue;
        }
        const QPointF at = projection.toImage(name.at);
        const QRectF ring(at.x() - kRingRadius, at.y() - kRingRadius, 2 * kRingRadius,
                          2 * kRingRadius);
        if (!rings.isFree(ring)) {
            continue;
        }
        rings.take(ring);
        space.take(ring);
        painter.setPen(QPen(kDeepSkyColour, 1.0));
        painter.setBrush(Qt::NoBrush);
        aroundTheJoin([&](double shift) { painter.drawEllipse(ring.translated(shift, 0)); });
        placeBeside(painter, space, metrics, name, at, kRingRadius, kDeepSkyColour);
    }
}

}  // namespace mirenza::skygen
