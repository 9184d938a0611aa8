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
            throw RunTimeError("test failure");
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

    const std::optional<std::string> error = application().takeError();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "test failure");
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
        std::string message;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, std::bad_alloc().what()},
        {[] { throw std::out_of_range("out of range"); }, "out of range"},
        {[] { throw 42; }, "unknown error"},
    };
    for (const auto& c : cases) {
        QObject receiver;
        QTimer::singleShot(0, &receiver, c.raise);
        // Against a hang; gone with the receiver, so that it stops no later loop.
        QTimer::singleShot(5000, &receiver, [] { QCoreApplication::exit(7); });
        EXPECT_EQ(QCoreApplication::exec(), 1) << c.message;
        EXPECT_EQ(application().takeError().value_or("(none)"), c.message);
    }
}

TEST(MirenzaApplication, TheFirstErrorIsTheOneReported) {
    application().recordError("first");
    application().recordError("second");
    EXPECT_EQ(application().takeError().value_or(""), "first");
}

}  // namespace
}  // namespace mirenza
