#pragma once

#include <QApplication>
#include <optional>
#include <string>

namespace mirenza {

// The one place where a run-time error, or any other exception, raised inside an event handler is
// caught: the event loops stop and the error waits for main() to report it once the windows are
// gone.
class MirenzaApplication : public QApplication {
public:
    MirenzaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void recordError(std::string message);
    // Hands the recorded error over for reporting and lets events flow again, so that the
    // report's own message box works.
    std::optional<std::string> takeError();

private:
    std::optional<std::string> error_;
    bool halted_ = false;
};

}  // namespace mirenza
