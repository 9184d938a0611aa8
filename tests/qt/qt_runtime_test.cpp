/*
 * Checks QtRuntime inside the running Qt application: the program directory comes from the
 * executable's path, the screen metrics match the primary screen in device pixels with its logical
 * DPI, cursor hides and shows pair up, and ending before the event loop is remembered with its
 * status. It also checks that reportRunTimeError writes a single line to stderr when there is no
 * screen to show a box on, and that X11Windows finds nothing without a display.
 */
#include "qt/qt_runtime.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>

#include "platform/checked_math.h"
#include "qt/x11_windows.h"

namespace mirenza {
namespace {

TEST(QtRuntime, ProgramDirectoryIsTheExecutables) {
    // The directory must not depend on the constructor's argument or on the current directory.
    QtRuntime runtime("/p 0x10");
    // The directory of the executable, whatever the current directory.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(runtime.programDirectory(), executable.parent_path().string());
}

TEST(QtRuntime, ScreenMetricsGiveThePrimaryScreenInDevicePixelsAndItsDpi) {
    QtRuntime runtime("");
    const ScreenMetrics metrics = runtime.screenMetrics();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Device pixels are the screen's logical geometry multiplied by its device pixel ratio.
    EXPECT_EQ(metrics.widthPx, screen->geometry().width() * screen->devicePixelRatio());
    EXPECT_EQ(metrics.heightPx, screen->geometry().height() * screen->devicePixelRatio());
    EXPECT_FLOAT_EQ(metrics.dpiX, screen->logicalDotsPerInchX());
    EXPECT_FLOAT_EQ(metrics.dpiY, screen->logicalDotsPerInchY());
}

TEST(QtRuntime, EveryHideNeedsItsOwnShow) {
    QtRuntime runtime("");
    // The cursor counts as hidden only while the application's override cursor is the blank
    // cursor.
    const auto hidden = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr && cursor->shape() == Qt::BlankCursor;
    };
    ASSERT_FALSE(hidden());
    runtime.showCursor(false);
    EXPECT_TRUE(hidden());
    // After two hides, one show is not enough; the cursor comes back only with the second show.
    runtime.showCursor(false);
    runtime.showCursor(true);
    EXPECT_TRUE(hidden());
    runtime.showCursor(true);
    EXPECT_FALSE(hidden());
    // A show too many leaves the cursor visible, and the next hide is undone by one more show.
    runtime.showCursor(true);
    runtime.showCursor(false);
    EXPECT_FALSE(hidden());
    runtime.showCursor(false);
    EXPECT_TRUE(hidden());
    runtime.showCursor(true);
    EXPECT_FALSE(hidden());
}

TEST(QtRuntime, EndingBeforeTheEventLoopIsRemembered) {
    QtRuntime runtime("");
    EXPECT_FALSE(runtime.hasEnded());
    // The status is kept even though no event loop is running to end.
    runtime.endProcess(3);
    EXPECT_TRUE(runtime.hasEnded());
    EXPECT_EQ(runtime.exitStatus(), 3);
}

// Without a screen to show a message box on, the report goes to stderr as one line.
TEST(RunTimeErrorReport, GoesToStderrWithoutAScreen) {
    testing::internal::CaptureStderr();
    // The report must come in the given UI language, here Japanese.
    reportRunTimeError({RunTimeFault::Overflow, {}}, UiLanguage::Japanese);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "mirenza: 実行時エラー: オーバーフローしました\n");
}

TEST(X11Windows, WithoutADisplayNothingIsFound) {
    // Points DISPLAY at a display number that no X server serves, so the connection fails.
    qputenv("DISPLAY", ":99999");
    X11Windows windows;
    EXPECT_FALSE(windows.connected());
    EXPECT_FALSE(windows.topLevelWindowExists("MirenzaForm1"));
    // An unknown window, with no connection, gives an empty rectangle.
    EXPECT_TRUE(windows.windowRect(0x400001).isEmpty());
}

}  // namespace
}  // namespace mirenza
