#include "qt/japanese_fonts.h"

#include <QString>

namespace mirenza {

namespace {

QString familyName(JapaneseFace face) {
    switch (face) {
        case JapaneseFace::ProportionalMincho:
            return QStringLiteral("ＭＳ Ｐ明朝");
        case JapaneseFace::ProportionalGothic:
            return QStringLiteral("ＭＳ Ｐゴシック");
    }
    return {};
}

// fontconfig knows neither name, and without the substitution both fall back to a Latin sans.
void substituteIpaFonts() {
    static const bool installed = [] {
        QFont::insertSubstitution(familyName(JapaneseFace::ProportionalMincho),
                                  QStringLiteral("IPAPMincho"));
        QFont::insertSubstitution(familyName(JapaneseFace::ProportionalGothic),
                                  QStringLiteral("IPAPGothic"));
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace

QFont japaneseFont(JapaneseFace face, qreal pointSize, QFont::Weight weight) {
    substituteIpaFonts();
    QFont font(familyName(face));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

}  // namespace mirenza
