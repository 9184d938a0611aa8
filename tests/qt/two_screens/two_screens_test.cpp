// The full-screen display on a desktop of two monitors of different heights, on Qt's offscreen
// platform: the primary one of 1024 x 768 and one of 1280 x 1024 to its right.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGlobal>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/random_source.h"
#include "platform/tick_interval.h"
#include "qt/built_in_pictures.h"
#include "qt/full_screen_saver.h"
#include "qt/mirenza_application.h"
#include "qt/program_sky.h"
#include "qt/qt_mode_entries.h"
#include "qt/qt_runtime.h"
#include "qt/x11_windows.h"

namespace mirenza {
namespace {

// Above 80 the saucer never appears, so a frame depends on the tick and the sky alone.
constexpr std::int32_t kNoSaucer = 100;

class QuietCursor : public CursorControl {
public:
    void showCursor(bool /*show*/) override {}
};

class QuietProcess : public ProcessControl {
public:
    void endProcess(int /*status*/) override {}
};

// Where the window's pixels differ from the frame's part at `at`, or nothing.
std::string firstDifference(const QImage& shown, const Surface& frame, QPoint at) {
    std::ostringstream out;
    if (shown.isNull() || at.x() + shown.width() > frame.width() ||
        at.y() + shown.height() > frame.height()) {
        out << "the window shows " << shown.width() << "x" << shown.height() << " pixels";
        return out.str();
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const std::uint32_t pixel = shown.pixel(x, y) & 0xFFFFFFU;
            if (pixel != frame.pixel(at.x() + x, at.y() + y)) {
                out << "pixel " << x << "," << y << ": the window shows " << std::hex << pixel
                    << ", the span's frame has " << frame.pixel(at.x() + x, at.y() + y);
                return out.str();
            }
        }
    }
    return {};
}

QImage shown(const QWindow& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

class TwoScreensSpan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        saver_.show();
        // From here on the test ticks the display, in step with the reference.
        const auto timers = saver_.findChildren<QTimer*>();
        ASSERT_EQ(timers.size(), 1);
        timer_ = timers.front();
        timer_->stop();
        for (const auto& window : saver_.windows()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        reference_.load();
        reference_.prepareBackdrop();
    }

    void tickBoth() {
        now_ += kTickNanoseconds;
        ASSERT_TRUE(QMetaObject::invokeMethod(timer_, "timeout"));
        reference_.tick();
    }

    void expectBothShowTheSpan(const char* when) {
        for (const auto& window : saver_.windows()) {
            EXPECT_EQ(firstDifference(shown(*window), referenceRuntime_.frame(0),
                                      window->screen()->geometry().topLeft()),
                      "")
                << when << ", " << window->screen()->name().toStdString();
        }
    }

    static QScreen* right() { return QGuiApplication::screens().at(1); }

    QuietCursor cursor_;
    QuietProcess process_;
    const ProgramSky sky_{"ja"};
    // The sky's clock stands still but for the test's ticks.
    std::uint64_t now_ = 1'765'000'000'000'000'000ULL;
    FullScreenSaver saver_{
        SaverOutside{cursor_, process_, sky_.source(), kNoSaucer, [this] { return now_; }},
        {QGuiApplication::primaryScreen(), right()},
        true};
    QTimer* timer_ = nullptr;

    // The span drawn as one screen of its bounding rectangle.
    HeadlessRuntime referenceRuntime_{2304, 1024};
    SkyRandom random_{1};
    BuiltInPictures pictures_;
    SaverDisplay reference_{referenceRuntime_.services(random_, pictures_, sky_.source()),
                            kNoSaucer};
};

TEST_F(TwoScreensSpan, AWindowCoversEachScreenThePrimaryCaptioned) {
    const auto& windows = saver_.windows();
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_EQ(windows[0]->screen(), QGuiApplication::primaryScreen());
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(windows[0]->title(), QStringLiteral("MirenzaForm1"));
    EXPECT_EQ(windows[1]->screen(), right());
    EXPECT_EQ(windows[1]->geometry(), QRect(1024, 0, 1280, 1024));
    EXPECT_EQ(windows[1]->title(), QString()) << "one window marks the running saver";
    EXPECT_EQ(saver_.display().width(), 2304);
    EXPECT_EQ(saver_.display().height(), 1024);
}

TEST_F(TwoScreensSpan, EachScreenShowsItsPartOfTheSpansFrame) {
    expectBothShowTheSpan("the first frame");
    tickBoth();
    tickBoth();
    expectBothShowTheSpan("tick 2");
}

TEST_F(TwoScreensSpan, AClickOnTheSecondScreenSwapsTheSkyOnBoth) {
    QTest::mouseClick(saver_.windows()[1].get(), Qt::LeftButton, {}, QPoint(200, 900));
    reference_.click();
    tickBoth();
    expectBothShowTheSpan("the tick after the click");
}

// The choice of monitors, as the mode entries carry it out: windows and their skies.
TEST(TwoScreensChoice, SpanEachAndPrimaryCoverTheScreensTheyName) {
    const struct {
        MonitorChoice choice;
        std::vector<QRect> windows;
        // The sky's height in each window: the span's, or the screen's own.
        std::vector<int> skyHeights;
    } kCases[] = {
        {MonitorChoice::Span, {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)}, {1024, 1024}},
        {MonitorChoice::Each, {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)}, {768, 1024}},
        {MonitorChoice::Primary, {QRect(0, 0, 1024, 768)}, {768}},
    };
    for (const auto& c : kCases) {
        QtRuntime runtime("/s");
        X11Windows x11;
        QtModeEntries modes(runtime, x11);
        modes.startFullScreen(RunSettings{kNoSaucer, "ja", c.choice}, std::nullopt);
        std::vector<QRect> shownWindows;
        std::vector<int> skyHeights;
        for (const FullScreenSaver* saver : modes.fullScreenSavers()) {
            for (const auto& window : saver->windows()) {
                shownWindows.push_back(window->geometry());
                skyHeights.push_back(saver->display().height());
            }
        }
        EXPECT_EQ(shownWindows, c.windows) << static_cast<int>(c.choice);
        EXPECT_EQ(skyHeights, c.skyHeights) << static_cast<int>(c.choice);
        modes.closeAll();
    }
}

}  // namespace
}  // namespace mirenza

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRENZA_TWO_SCREENS_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    mirenza::MirenzaApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
