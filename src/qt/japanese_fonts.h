#pragma once

#include <QFont>

namespace mirenza {

// The two font families the windows' texts are set in, named as Japanese systems name them.
enum class JapaneseFace {
    ProportionalMincho,  // "ＭＳ Ｐ明朝"
    ProportionalGothic,  // "ＭＳ Ｐゴシック"
};

// A font of the face, the size in points and the weight. The faces' names reach the font
// system unchanged; the first call maps them to the IPA fonts that stand in for them here.
QFont japaneseFont(JapaneseFace face, qreal pointSize, QFont::Weight weight = QFont::Normal);

}  // namespace mirenza
