#include "qt/japanese_fonts.h"

#include <QString>

#include "qt/qt_text.h"

namespace mirenza {

namespace {

// fontconfig knows neither name, and without the substitution both fall back to a Latin sans.
void substituteIpaFonts() {
    static const bool installed = [] {
        QFont::insertSubstitution(toQString(faceName(DialogFace::ProportionalMincho)),
                                  QStringLiteral("IPAPMincho"));
        QFont::insertSubstitution(toQString(faceName(DialogFace::ProportionalGothic)),
                                  QStringLiteral("IPAPGothic"));
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace

QFont japaneseFont(const DialogFont& font) {
    substituteIpaFonts();
    QFont made(toQString(faceName(font.face)));
    made.setPointSizeF(font.points);
    made.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return made;
}

}  // namespace mirenza
