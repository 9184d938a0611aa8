/*
 * Converts texts to simplified characters with one run of the opencc command: the texts go to its
 * standard input as newline-ended lines, and its output is split back into one line per text.
 * Failing to start, an abnormal or non-zero exit, or a mismatched line count throws
 * std::runtime_error.
 */
#include "skygen/simplified_chinese.h"

#include <QProcess>
#include <stdexcept>

namespace mirenza::skygen {

QStringList toSimplifiedChinese(const QStringList& texts) {
    if (texts.isEmpty()) {
        return {};
    }
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QStringLiteral("t2s.json")});
    if (!opencc.waitForStarted()) {
        throw std::runtime_error("cannot run opencc (Debian package opencc): " +
                                 opencc.errorString().toStdString());
    }
    opencc.write((texts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    opencc.closeWriteChannel();
    if (!opencc.waitForFinished(-1) || opencc.exitStatus() != QProcess::NormalExit ||
        opencc.exitCode() != 0) {
        throw std::runtime_error("opencc failed: " +
                                 QString::fromUtf8(opencc.readAllStandardError()).toStdString());
    }
    QStringList simplified = QString::fromUtf8(opencc.readAllStandardOutput()).split('\n');
    // The newline after the last text leaves one empty trailing piece, so two texts give three
    // pieces and the last is dropped.
    if (simplified.size() == texts.size() + 1 && simplified.back().isEmpty()) {
        simplified.removeLast();
    }
    if (simplified.size() != texts.size()) {
        throw std::runtime_error("opencc gave " + std::to_string(simplified.size()) +
                                 " lines for " + std::to_string(texts.size()));
    }
    return simplified;
}

}  // namespace mirenza::skygen
