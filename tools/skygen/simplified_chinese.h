#pragma once

#include <QStringList>

namespace mirenza::skygen {

// The texts written in simplified Chinese characters, whichever they were written in: the
// catalogue mixes traditional and simplified names. The conversion (characters and the phrases
// whose simplified form differs from their characters') is OpenCC's, run as its command-line
// tool. Each text is one line. Throws std::runtime_error when the tool cannot be run or fails.
QStringList toSimplifiedChinese(const QStringList& texts);

}  // namespace mirenza::skygen
