/*
 * Provides the runtime services on Qt: an environment copied at construction, the primary screen's
 * metrics, a counted cursor hide, and an end that stops the event loop and records its status;
 * errors go to a message box or stderr.
 */
#include "qt/qt_runtime.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <utility>

#include "qt/qt_text.h"
#include "qt/screen_metrics.h"

namespace mirenza {

QtRuntime::QtRuntime(std::string commandLine) : commandLine_(std::move(commandLine)) {
    // Each entry splits at its first '=', so a value may hold '='; an entry without one is
    // skipped, and a repeated name keeps its first value.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos) {
            environment_.emplace(text.substr(0, equals), text.substr(equals + 1));
        }
    }
}

std::string QtRuntime::programDirectory() const {
    // File names are bytes on Linux: keep them as the file system has them.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtRuntime::environmentVariable(std::string_view name) const {
    const auto found = environment_.find(name);
    // An unset variable and an empty one both give an empty string.
    return found != environment_.end() ? found->second : "";
}

ScreenMetrics QtRuntime::screenMetrics() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        // Without a primary screen the metrics are default-constructed.
        return {};
    }
    return metricsOf(*screen);
}

void QtRuntime::showCursor(bool show) {
    // One override cursor per hide; a show pops one again.
    if (show) {
        // Two hides take the count to -2 and push two override cursors; the first show pops one
        // (-1), the second pops the last (0).
        if (cursorCount_ < 0) {
            QGuiApplication::restoreOverrideCursor();
        }
        ++cursorCount_;
    } else {
        --cursorCount_;
        if (cursorCount_ < 0) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
    }
}

void QtRuntime::restoreCursor() {
    while (cursorCount_ < 0) {
        showCursor(true);
    }
}

void QtRuntime::endProcess(int status) {
    ended_ = true;
    exitStatus_ = status;
    QCoreApplication::exit(status);
}

void QtRuntime::processPendingEvents() {
    QCoreApplication::processEvents();
}

void reportRunTimeError(const RunTimeFailure& failure, UiLanguage language) {
    const std::string message = runTimeErrorMessage(language, failure);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        QGuiApplication::primaryScreen() != nullptr &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox::critical(nullptr, QStringLiteral("Mirenza"), toQString(message));
        return;
    }
    std::fprintf(stderr, "mirenza: %s\n", message.c_str());
}

}  // namespace mirenza
