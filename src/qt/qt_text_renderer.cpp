#include "qt/qt_text_renderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "sky/name_script.h"

namespace mirenza {

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The faces that hold each script on a Debian system with the package's dependencies; Qt falls
// back to fontconfig's choice for a character none of them has.
QStringList familiesFor(std::string_view language) {
    switch (nameScriptOf(language)) {
        case NameScript::Japanese:
            return {QStringLiteral("IPAPGothic")};
        case NameScript::Chinese:
            return {QStringLiteral("Droid Sans Fallback")};
        case NameScript::Korean:
            return {QStringLiteral("NanumGothic")};
        case NameScript::Arabic:
            return {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans")};
        case NameScript::Hebrew:
            return {QStringLiteral("Noto Sans Hebrew"), QStringLiteral("Noto Sans")};
        case NameScript::Devanagari:
            return {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans")};
        case NameScript::Latin:
            break;
    }
    return {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace

QFont QtTextRenderer::fontFor(const TextStyle& style) {
    QFont font;
    font.setFamilies(familiesFor(style.language));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.pixelSize))));
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

TextExtent QtTextRenderer::measure(std::string_view text, const TextStyle& style) const {
    const QFontMetricsF metrics(fontFor(style));
    return {metrics.horizontalAdvance(qtText(text)), metrics.ascent(), metrics.height()};
}

void QtTextRenderer::draw(Surface& target, SkyPixel origin, std::string_view text,
                          const TextStyle& style, std::uint32_t colour) const {
    const QString string = qtText(text);
    const QFont font = fontFor(style);
    // The text is drawn on a copy of the pixels it covers, in an image that holds all of it at
    // positive coordinates: Qt picks a glyph's subpixel variant from where it lands on the
    // device, so the same text drawn into two neighbouring pieces of the sky must land at the
    // same fraction of a pixel, inside the image, in both. The margin takes in marks that reach
    // past the text's nominal bounds.
    const int margin = static_cast<int>(std::ceil(style.pixelSize));
    const QRect bounds = QFontMetricsF(font)
                             .boundingRect(string)
                             .translated(origin.x, origin.y)
                             .toAlignedRect()
                             .adjusted(-margin, -margin, margin, margin);
    const QRect covered = bounds.intersected(QRect(0, 0, target.width(), target.height()));
    if (covered.isEmpty()) {
        return;
    }
    QImage piece(bounds.size(), QImage::Format_RGB32);
    piece.fill(Qt::black);
    const QPoint offset = covered.topLeft() - bounds.topLeft();
    for (int y = 0; y < covered.height(); ++y) {
        std::copy_n(target.row(covered.top() + y) + covered.left(), covered.width(),
                    reinterpret_cast<std::uint32_t*>(piece.scanLine(offset.y() + y)) + offset.x());
    }
    {
        QPainter painter(&piece);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        // The label's own direction, not one guessed from its first letter: a right-to-left
        // name keeps its designation on its left.
        painter.setLayoutDirection(readsRightToLeft(style.language) ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawText(QPointF(origin.x - bounds.left(), origin.y - bounds.top()), string);
    }
    // Qt sets the top byte of what it draws; the surface keeps it 0.
    for (int y = 0; y < covered.height(); ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(piece.constScanLine(offset.y() + y)) +
            offset.x();
        std::uint32_t* const to = target.row(covered.top() + y) + covered.left();
        for (int x = 0; x < covered.width(); ++x) {
            to[x] = from[x] & 0x00FFFFFFu;
        }
    }
}

}  // namespace mirenza
