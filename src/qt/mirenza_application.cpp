#include "qt/mirenza_application.h"

#include <utility>

#include "platform/run_time_error.h"

namespace mirenza {

MirenzaApplication::MirenzaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: Qt would append it to every window title, and start-up finds a running
    // instance by its exact caption.
    setApplicationName(QStringLiteral("mirenza"));
}

bool MirenzaApplication::notify(QObject* receiver, QEvent* event) {
    if (halted_) {
        // Nothing of the program runs once an error has been raised.
        return false;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Not a run-time error alone: an exception must not leave through Qt's event loop, where
        // it would end the process without a word.
        recordError(currentFailure());
    }
    return false;
}

void MirenzaApplication::recordError(RunTimeFailure failure) {
    if (!error_) {
        error_ = std::move(failure);
    }
    halted_ = true;
    exit(1);
}

std::optional<RunTimeFailure> MirenzaApplication::takeError() {
    halted_ = false;
    return std::exchange(error_, std::nullopt);
}

}  // namespace mirenza
