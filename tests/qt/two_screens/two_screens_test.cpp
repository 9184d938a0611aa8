// The full-screen window on a desktop of two monitors, on Qt's offscreen platform set up with a
// larger screen to the right of the primary one.
#include <gtest/gtest.h>

#include <QtGui/qtestsupport_gui.h>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include "qt/mirenza_application.h"
#include "qt/program_sky.h"
#include "qt/qt_runtime.h"
#include "qt/saver_window.h"

namespace mirenza {
namespace {

TEST(TwoScreensTest, TheFullScreenWindowCoversThePrimaryScreenAlone) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_EQ(primary->geometry(), QRect(0, 0, 1024, 768));

    QtRuntime runtime("/s");
    const ProgramSky sky("ja");
    SaverWindow window(runtime, runtime, runtime, sky.source(), 100);
    window.showOverScreen();

    EXPECT_EQ(window.screen(), primary);
    EXPECT_EQ(window.geometry(), primary->geometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(primary->grabWindow(window.winId()).size(), QSize(1024, 768))
        << "the frame drawn for the primary screen";
}

}  // namespace
}  // namespace mirenza

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRENZA_TWO_SCREENS_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    mirenza::MirenzaApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
