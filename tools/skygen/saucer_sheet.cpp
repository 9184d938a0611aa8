#include "skygen/saucer_sheet.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>
#include <QTransform>
#include <array>
#include <stdexcept>

// The saucer is shown by erasing its mask from the sky and XOR-ing its picture in, both stretched
// with AND merging. That asks two things of every cell: outside the outline the picture is pure
// white, and the outline is a hard shape whose edge pixels carry the saucer's own colour, never a
// blend towards the sheet's white, which would leave a pale fringe on the night sky. So the
// outline is decided once as a binary shape, and the colour layer is painted on transparency and
// un-premultiplied: an edge pixel then shows the paint that partly covered it, at full strength.

namespace mirenza::skygen {

namespace {

constexpr double kCell = kSaucerCell;
constexpr double kMiddle = kCell / 2.0 + 0.5;  // the outline is symmetric about column 60

// Columns 1..119 and rows 2..105; asserted after rasterising.
const QRect kOutlineBounds(1, 2, 119, 104);
// The only rows in which the frames differ: the lights and their glow on the hull.
const QRect kLightBand(0, 75, kSaucerCell, 31);

// Light colours in the order the frames cycle through them.
const std::array<QColor, 4> kLightColours = {
    QColor(255, 206, 40),  // yellow
    QColor(70, 222, 96),   // green
    QColor(64, 150, 255),  // blue
    QColor(255, 64, 72),   // red
};

struct Light {
    QPointF centre;
    double radius;
};
const std::array<Light, 3> kLights = {{
    {{31.0, 90.0}, 8.0},
    {{kMiddle, 97.0}, 9.0},
    {{2 * kMiddle - 31.0, 90.0}, 8.0},
}};

QRectF ellipse(double cx, double cy, double rx, double ry) {
    return QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry);
}

QPointF mirrored(QPointF p) {
    return QPointF(2 * kMiddle - p.x(), p.y());
}

// The parts of the silhouette. The dome's lower half hides inside the hull.
QPainterPath domePath() {
    QPainterPath dome;
    dome.addEllipse(ellipse(kMiddle, 46.0, 37.0, 44.0));
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, kCell, 72.0));
    return dome.intersected(upper);
}

QPainterPath capPath() {
    QPainterPath cap;
    cap.addEllipse(ellipse(kMiddle, 70.0, 50.0, 12.0));
    return cap;
}

QPainterPath rimPath() {
    QPainterPath rim;
    rim.addEllipse(ellipse(kMiddle, 74.0, kMiddle - 1.0, 7.0));
    return rim;
}

QPainterPath bellyPath() {
    QPainterPath belly;
    belly.addEllipse(ellipse(kMiddle, 80.0, 45.0, 11.0));
    return belly;
}

QPainterPath lightPath(const Light& light) {
    QPainterPath bulb;
    bulb.addEllipse(light.centre, light.radius, light.radius);
    return bulb;
}

QPainterPath hullPath() {
    return capPath().united(rimPath()).united(bellyPath());
}

QPainterPath outlinePath() {
    QPainterPath outline = domePath().united(hullPath());
    for (const Light& light : kLights) {
        outline = outline.united(lightPath(light));
    }
    return outline;
}

QImage transparentCell(int scale = 1) {
    QImage layer(kSaucerCell * scale, kSaucerCell * scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// Strokes the inside of a closed path only, so a border never widens the shape it borders.
void strokeInside(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.strokePath(path, QPen(colour, 2 * width));
    painter.restore();
}

QLinearGradient metalAcross(double left, double right, const QColor& dark, const QColor& light) {
    QLinearGradient metal(left, 0, right, 0);
    metal.setColorAt(0.0, dark);
    metal.setColorAt(0.28, light);
    metal.setColorAt(0.42, light.darker(108));
    metal.setColorAt(0.70, dark.lighter(125));
    metal.setColorAt(1.0, dark.darker(112));
    return metal;
}

// ---- the cat ---------------------------------------------------------------------------------

const QColor kFur(242, 158, 70);
const QColor kFurShade(214, 120, 46);
const QColor kStripe(176, 88, 34);
const QColor kCream(253, 238, 216);
const QColor kFurLine(138, 70, 30);
const QColor kEarPink(246, 168, 172);
const QColor kNose(230, 112, 128);
const QColor kIris(126, 196, 86);
const QColor kPupil(28, 30, 36);
const QColor kCollar(212, 48, 66);
const QColor kBell(246, 200, 60);

QPainterPath earPath(bool inner) {
    QPainterPath ear;
    if (inner) {
        ear.moveTo(45.5, 25.0);
        ear.quadTo(45.0, 17.0, 46.6, 15.2);
        ear.quadTo(50.0, 17.0, 53.5, 21.0);
    } else {
        ear.moveTo(41.0, 29.0);
        ear.quadTo(41.0, 15.0, 44.6, 10.4);
        ear.quadTo(46.0, 10.0, 58.0, 18.5);
    }
    ear.closeSubpath();
    return ear;
}

QPainterPath mirroredPath(const QPainterPath& path) {
    return QTransform(-1, 0, 0, 1, 2 * kMiddle, 0).map(path);
}

void paintCat(QPainter& painter) {
    painter.setPen(Qt::NoPen);

    // Shoulders, with a cream chest and a collar with a bell under the chin.
    QPainterPath shoulders;
    shoulders.addEllipse(ellipse(kMiddle, 64.0, 28.0, 16.0));
    QLinearGradient shoulderShade(0, 48, 0, 66);
    shoulderShade.setColorAt(0.0, kFur);
    shoulderShade.setColorAt(1.0, kFurShade);
    painter.setBrush(shoulderShade);
    painter.drawPath(shoulders);
    painter.setBrush(kCream);
    painter.drawEllipse(ellipse(kMiddle, 59.0, 8.5, 7.5));
    strokeInside(painter, shoulders, kFurLine, 0.8);
    QPainterPath neck;
    neck.addEllipse(ellipse(kMiddle, 47.0, 15.0, 6.0));
    painter.setBrush(kFur);
    painter.drawPath(neck);
    painter.save();
    painter.setClipPath(neck.united(shoulders), Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kCollar, 2.6));
    QPainterPath collar;
    collar.moveTo(kMiddle - 16.0, 45.5);
    collar.quadTo(kMiddle, 53.0, kMiddle + 16.0, 45.5);
    painter.drawPath(collar);
    painter.restore();
    painter.setPen(QPen(kBell.darker(150), 0.8));
    painter.setBrush(kBell);
    painter.drawEllipse(ellipse(kMiddle, 52.4, 2.6, 2.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBell.lighter(135));
    painter.drawEllipse(ellipse(kMiddle - 0.9, 51.5, 0.9, 0.9));

    // Ears behind the head.
    for (bool right : {false, true}) {
        const QPainterPath outer = right ? mirroredPath(earPath(false)) : earPath(false);
        const QPainterPath inner = right ? mirroredPath(earPath(true)) : earPath(true);
        painter.setBrush(kFur);
        painter.drawPath(outer);
        strokeInside(painter, outer, kFurLine, 0.8);
        painter.setBrush(kEarPink);
        painter.drawPath(inner);
    }

    // The head: a round face, a little wider at the cheeks.
    QPainterPath head;
    head.addEllipse(ellipse(kMiddle, 31.5, 20.5, 15.5));
    head = head.united([] {
        QPainterPath cheeks;
        cheeks.addEllipse(ellipse(kMiddle, 37.0, 22.0, 10.0));
        return cheeks;
    }());
    QRadialGradient face(QPointF(kMiddle - 4, 26.0), 24.0);
    face.setColorAt(0.0, kFur.lighter(106));
    face.setColorAt(0.75, kFur);
    face.setColorAt(1.0, kFurShade);
    painter.setBrush(face);
    painter.drawPath(head);

    // Tabby stripes: an M on the forehead and two on each cheek, clear of the whiskers.
    painter.save();
    painter.setClipPath(head);
    QPen stripe(kStripe, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(stripe);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(kMiddle, 16.5), QPointF(kMiddle, 22.5));
    painter.drawLine(QPointF(kMiddle - 4.5, 17.5), QPointF(kMiddle - 3.5, 22.0));
    painter.drawLine(QPointF(kMiddle + 4.5, 17.5), QPointF(kMiddle + 3.5, 22.0));
    for (int k = 0; k < 2; ++k) {
        const double y = 28.0 + 3.4 * k;
        const QPointF outer(kMiddle - 22.0, y - 0.6);
        const QPointF inner(kMiddle - 16.5 + k, y + 0.4);
        painter.drawLine(outer, inner);
        painter.drawLine(mirrored(outer), mirrored(inner));
    }
    painter.restore();
    strokeInside(painter, head, kFurLine, 0.9);

    // Cream muzzle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawEllipse(ellipse(kMiddle - 3.6, 41.0, 5.0, 4.0));
    painter.drawEllipse(ellipse(kMiddle + 3.6, 41.0, 5.0, 4.0));
    painter.drawEllipse(ellipse(kMiddle, 44.0, 4.0, 2.6));

    // Big round eyes with a catchlight.
    for (double side : {-1.0, 1.0}) {
        const double cx = kMiddle + side * 8.5;
        painter.setBrush(kPupil);
        painter.drawEllipse(ellipse(cx, 31.5, 5.0, 5.6));
        painter.setBrush(kIris);
        painter.drawEllipse(ellipse(cx, 31.8, 4.0, 4.6));
        painter.setBrush(kPupil);
        painter.drawEllipse(ellipse(cx, 31.8, 2.2, 3.8));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(ellipse(cx - 1.5, 29.6, 1.4, 1.4));
        painter.drawEllipse(ellipse(cx + 1.6, 33.6, 0.7, 0.7));
    }

    // Nose and a small w of a mouth.
    QPainterPath nose;
    nose.moveTo(kMiddle - 2.6, 38.2);
    nose.lineTo(kMiddle + 2.6, 38.2);
    nose.quadTo(kMiddle + 0.6, 41.4, kMiddle, 41.4);
    nose.quadTo(kMiddle - 0.6, 41.4, kMiddle - 2.6, 38.2);
    painter.setBrush(kNose);
    painter.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(kMiddle - 4.0, 42.6);
    mouth.quadTo(kMiddle - 2.0, 44.8, kMiddle, 41.4);
    mouth.quadTo(kMiddle + 2.0, 44.8, kMiddle + 4.0, 42.6);
    painter.setPen(QPen(kFurLine, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);

    // Whiskers fanning out over the cheeks onto the glass.
    painter.setPen(QPen(QColor(90, 64, 52), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const QPointF root(kMiddle - 6.5, 40.5 + 1.4 * k);
        const QPointF tip(kMiddle - 30.0, 36.0 + 4.5 * k);
        QPainterPath whisker;
        whisker.moveTo(root);
        whisker.quadTo(QPointF((root.x() + tip.x()) / 2, root.y() - 1.5 + 0.6 * k), tip);
        painter.drawPath(whisker);
        painter.drawPath(mirroredPath(whisker));
    }
}

// ---- the saucer ------------------------------------------------------------------------------

const QColor kHullEdge(78, 86, 102);

void paintDome(QPainter& painter) {
    const QPainterPath dome = domePath();
    painter.setPen(Qt::NoPen);
    QRadialGradient glass(QPointF(kMiddle - 12, 18.0), 60.0);
    glass.setColorAt(0.0, QColor(226, 242, 252));
    glass.setColorAt(0.6, QColor(190, 220, 244));
    glass.setColorAt(1.0, QColor(150, 190, 228));
    painter.setBrush(glass);
    painter.drawPath(dome);

    painter.save();
    painter.setClipPath(dome);
    paintCat(painter);
    // The glass in front of the cat: a faint blue tint, then a curved highlight.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 170, 235, 34));
    painter.drawPath(dome);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 215), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ellipse(kMiddle, 46.0, 31.0, 38.5), 118 * 16, 42 * 16);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ellipse(kMiddle, 46.0, 31.0, 38.5), 104 * 16, 8 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(ellipse(kMiddle + 24.0, 24.0, 1.8, 1.8));
    painter.restore();

    strokeInside(painter, dome, QColor(104, 146, 196), 1.2);
}

void paintHull(QPainter& painter) {
    painter.setPen(Qt::NoPen);

    // The underside, in shadow.
    const QPainterPath belly = bellyPath();
    QLinearGradient underside(0, 80, 0, 91);
    underside.setColorAt(0.0, QColor(112, 120, 136));
    underside.setColorAt(1.0, QColor(70, 76, 90));
    painter.setBrush(underside);
    painter.drawPath(belly);
    strokeInside(painter, belly, kHullEdge, 1.0);

    // The upper hull the dome sits on, lit from the upper left.
    const QPainterPath cap = capPath();
    painter.setBrush(
        metalAcross(kMiddle - 50, kMiddle + 50, QColor(120, 128, 144), QColor(232, 236, 242)));
    painter.drawPath(cap);
    QLinearGradient capShade(0, 58, 0, 72);
    capShade.setColorAt(0.0, QColor(255, 255, 255, 60));
    capShade.setColorAt(1.0, QColor(40, 48, 64, 70));
    painter.setBrush(capShade);
    painter.drawPath(cap);
    strokeInside(painter, cap, kHullEdge, 1.0);

    // The rim: the widest, brightest band, with a highlight along its upper edge and a row of
    // portholes.
    const QPainterPath rim = rimPath();
    painter.setBrush(metalAcross(1.0, kCell, QColor(128, 136, 152), QColor(240, 243, 248)));
    painter.drawPath(rim);
    QLinearGradient rimShade(0, 67, 0, 81);
    rimShade.setColorAt(0.0, QColor(255, 255, 255, 0));
    rimShade.setColorAt(0.55, QColor(255, 255, 255, 0));
    rimShade.setColorAt(1.0, QColor(30, 36, 50, 110));
    painter.setBrush(rimShade);
    painter.drawPath(rim);
    painter.save();
    painter.setClipPath(rim);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ellipse(kMiddle, 75.0, kMiddle - 6.0, 6.0), 25 * 16, 130 * 16);
    painter.restore();
    for (double x : {-44.0, -22.0, 0.0, 22.0, 44.0}) {
        const double y = 73.6 - 0.0006 * x * x;
        painter.setPen(QPen(kHullEdge, 0.8));
        painter.setBrush(QColor(58, 70, 92));
        painter.drawEllipse(ellipse(kMiddle + x, y, 2.1, 1.7));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(180, 210, 240));
        painter.drawEllipse(ellipse(kMiddle + x - 0.6, y - 0.5, 0.8, 0.6));
    }
    strokeInside(painter, rim, kHullEdge, 1.0);
}

// The lights glow onto the underside below the rim; everything here stays inside the band, the only
// part of the picture that changes from frame to frame.
void paintLights(QPainter& painter, int frame) {
    painter.save();
    painter.setClipRect(kLightBand);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < kLights.size(); ++i) {
        const Light& light = kLights[i];
        const QColor colour = kLightColours[(static_cast<std::size_t>(frame) + i) % 4];

        painter.save();
        painter.setClipPath(bellyPath().subtracted(rimPath()), Qt::IntersectClip);
        QRadialGradient glow(light.centre, light.radius + 8.0);
        QColor strong = colour;
        strong.setAlpha(150);
        QColor none = colour;
        none.setAlpha(0);
        glow.setColorAt(0.0, strong);
        glow.setColorAt(light.radius / (light.radius + 8.0), strong);
        glow.setColorAt(1.0, none);
        painter.setBrush(glow);
        painter.drawEllipse(light.centre, light.radius + 8.0, light.radius + 8.0);
        painter.restore();

        const QPainterPath bulb = lightPath(light);
        QRadialGradient shine(light.centre - QPointF(2.0, 2.5), light.radius * 1.25);
        shine.setColorAt(0.0, QColor(255, 255, 248));
        shine.setColorAt(0.22, colour.lighter(135));
        shine.setColorAt(0.6, colour);
        shine.setColorAt(1.0, colour.darker(150));
        painter.setBrush(shine);
        painter.drawPath(bulb);
        strokeInside(painter, bulb, colour.darker(210), 0.9);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawEllipse(light.centre - QPointF(3.0, 3.4), 1.6, 1.2);
    }
    painter.restore();
}

// True on every pixel of the outline, decided once for all frames at half coverage.
std::array<std::array<bool, kSaucerCell>, kSaucerCell> outlineMask() {
    QImage layer = transparentCell();
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outlinePath(), Qt::black);
    }
    std::array<std::array<bool, kSaucerCell>, kSaucerCell> inside{};
    QRect bounds;
    for (int y = 0; y < kSaucerCell; ++y) {
        for (int x = 0; x < kSaucerCell; ++x) {
            inside[y][x] = qAlpha(layer.pixel(x, y)) >= 128;
            if (inside[y][x]) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds != kOutlineBounds) {
        throw std::runtime_error("the saucer's outline left its bounds");
    }
    return inside;
}

// The saucer of one frame on transparency, drawn `scale` times larger than a cell of the sheet.
QImage paintFrame(int frame, int scale = 1) {
    QImage layer = transparentCell(scale);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintDome(painter);
    paintHull(painter);
    paintLights(painter, frame);
    return layer;
}

}  // namespace

QImage drawSaucerSheet() {
    const auto inside = outlineMask();
    QImage sheet(kSaucerFrames * kSaucerCell, 2 * kSaucerCell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int frame = 0; frame < kSaucerFrames; ++frame) {
        // Un-premultiplied, a pixel the paint only partly covered shows that paint unblended.
        const QImage colours = paintFrame(frame).convertToFormat(QImage::Format_ARGB32);
        const int left = frame * kSaucerCell;
        for (int y = 0; y < kSaucerCell; ++y) {
            for (int x = 0; x < kSaucerCell; ++x) {
                if (!inside[y][x]) {
                    continue;
                }
                const QRgb paint = colours.pixel(x, y);
                if (qAlpha(paint) < 64) {
                    throw std::runtime_error("the saucer's paint does not cover its outline");
                }
                sheet.setPixel(left + x, y, qRgb(qRed(paint), qGreen(paint), qBlue(paint)));
                sheet.setPixel(left + x, kSaucerCell + y, qRgb(0, 0, 0));
            }
        }
    }
    return sheet;
}

QImage drawLargeSaucerSheet() {
    constexpr int kCell = kSaucerCell * kLargeSaucerScale;
    QImage sheet(kSaucerFrames * kCell, 2 * kCell, QImage::Format_RGB32);
    for (int frame = 0; frame < kSaucerFrames; ++frame) {
        // Premultiplied, each pixel is the saucer as it shows over black: its paint scaled by
        // the share of the pixel it covers, and that share is the mask's.
        const QImage painted = paintFrame(frame, kLargeSaucerScale);
        const int left = frame * kCell;
        for (int y = 0; y < kCell; ++y) {
            const auto* paint = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
            auto* picture = reinterpret_cast<QRgb*>(sheet.scanLine(y)) + left;
            auto* mask = reinterpret_cast<QRgb*>(sheet.scanLine(kCell + y)) + left;
            for (int x = 0; x < kCell; ++x) {
                const int uncovered = 255 - qAlpha(paint[x]);
                picture[x] = qRgb(qRed(paint[x]), qGreen(paint[x]), qBlue(paint[x]));
                mask[x] = qRgb(uncovered, uncovered, uncovered);
            }
        }
    }
    return sheet;
}

}  // namespace mirenza::skygen
