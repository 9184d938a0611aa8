#include "qt/mirenza_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

MirenzaApplication& application() {
    return *static_cast<MirenzaApplication*>(qApp);
}

// Counts the custom events it receives and raises the run-time error on the first one when told.
class Receiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        ++received;
        if (raise) {
            raise = false;
            throw RunTimeError(RunTimeFault::PictureMissing, "star-sky.png");
        }
        return true;
    }
    bool raise = false;
    int received = 0;
};

TEST(MirenzaApplication, AnErrorInAHandlerStopsTheLoopAndWaitsForItsReport) {
    Receiver receiver;
    receiver.raise = true;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // A later event in the same loop must not be handled once the error is raised.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // guard against a hang

    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_EQ(receiver.received, 1);

    const std::optional<RunTimeFailure> error = application().takeError();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, (RunTimeFailure{RunTimeFault::PictureMissing, "star-sky.png"}));
    EXPECT_FALSE(application().takeError().has_value());

    // Once the error is taken, events flow again (the report's message box needs them).
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_GE(receiver.received, 2);
}

// Anything thrown in a handler ends the run the same way, instead of in std::terminate.
TEST(MirenzaApplication, EveryExceptionInAHandlerIsReportedLikeARunTimeError) {
    const struct {
        std::function<void()> raise;
        RunTimeFault reported;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, RunTimeFault::OutOfMemory},
        {[] { throw std::out_of_range("out of range"); }, RunTimeFault::Unexpected},
        {[] { throw 42; }, RunTimeFault::Unexpected},
    };
    for (const auto& c : cases) {
        QObject receiver;
        QTimer::singleShot(0, &receiver, c.raise);
        // Against a hang; gone with the receiver, so that it stops no later loop.
        QTimer::singleShot(5000, &receiver, [] { QCoreApplication::exit(7); });
        EXPECT_EQ(QCoreApplication::exec(), 1);
        const std::optional<RunTimeFailure> error = application().takeError();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->fault, c.reported);
    }
}

TEST(MirenzaApplication, TheFirstErrorIsTheOneReported) {
    application().recordError({RunTimeFault::Overflow, {}});
    application().recordError({RunTimeFault::OutOfMemory, {}});
    EXPECT_EQ(application().takeError().value_or(RunTimeFailure{}).fault, RunTimeFault::Overflow);
}

}  // namespace
}  // namespace mirenza
