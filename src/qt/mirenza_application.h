#pragma once

#include <QApplication>
#include <optional>
#include <string>

#include "platform/run_time_error.h"

namespace mirenza {

// The one place where a run-time error, or any other exception, raised inside an event handler is
// caught: the event loops stop and the error waits for main() to report it once the windows are
// gone.
class MirenzaApplication : public QApplication {
public:
    MirenzaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void recordError(RunTimeFailure failure);
    // Hands the recorded error over for reporting and lets events flow again, so that the
    // report's own message box works.
    std::optional<RunTimeFailure> takeError();

private:
    std::optional<RunTimeFailure> error_;
    bool halted_ = false;
};

}  // namespace mirenza
