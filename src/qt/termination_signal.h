#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace mirenza {

// Screen lockers end their saver with SIGTERM. The handler hands the signal on to the event
// loop, where `terminated` runs like any other event handler; until then the signal is only
// noted, as a signal handler can safely do next to nothing. One per process.
class TerminationSignal : public QObject {
public:
    explicit TerminationSignal(std::function<void()> terminated);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

    // Ends the process by SIGTERM's default action, once the program has cleaned up after it.
    [[noreturn]] void endBySignal();

private:
    std::function<void()> terminated_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mirenza
