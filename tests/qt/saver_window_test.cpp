// The full-screen display on one screen of Qt's offscreen platform, beside the same display
// drawn without a window: the display's frames reach the window's pixels, the timer drives the
// display, and the keyboard and the mouse reach it as a user means them.
#include "qt/full_screen_saver.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/random_source.h"
#include "platform/tick_interval.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"

namespace mirenza {
namespace {

// Above 80 the saucer never appears, so a frame depends on the tick and the sky alone.
constexpr std::int32_t kNoSaucer = 100;

// Counts net hides: up one for each hide and down one for each show, so zero means every hide has
// had its show.
class CountingCursor : public CursorControl {
public:
    void showCursor(bool show) override { hides_ += show ? -1 : 1; }
    int hides() const { return hides_; }

private:
    int hides_ = 0;
};

// Stays empty until endProcess is called, so a test can tell that nothing was ended apart from an
// end with status 0.
class RecordingProcess : public ProcessControl {
public:
    void endProcess(int status) override { status_ = status; }
    std::optional<int> status() const { return status_; }

private:
    std::optional<int> status_;
};

// Where the window's pixels differ from the top-left corner of the frame, or nothing.
std::string firstDifference(const QImage& shown, const Surface& frame) {
    // An empty string means every window pixel matches the frame pixel at the same place.
    std::ostringstream out;
    // A window larger than the frame cannot be compared, and is reported with both sizes.
    if (shown.isNull() || shown.width() > frame.width() || shown.height() > frame.height()) {
        out << "the window shows " << shown.width() << "x" << shown.height() << " pixels of a "
            << frame.width() << "x" << frame.height() << " frame";
        return out.str();
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Only the low 24 bits are kept, dropping the alpha that QImage::pixel returns, so the
            // window's pixel compares with the Surface's RGB value.
            const std::uint32_t pixel = shown.pixel(x, y) & 0xFFFFFFU;
            if (pixel != frame.pixel(x, y)) {
                out << "pixel " << x << "," << y << ": the window shows " << std::hex << pixel
                    << ", the display drew " << frame.pixel(x, y);
                return out.str();
            }
        }
    }
    return {};
}

class SaverWindowTest : public ::testing::Test {
protected:
    // Shows the saver, takes its only timer, records whether it was running, then stops it before
    // waiting for the window to show, so that from here on the window's display and the reference
    // tick only together.
    void SetUp() override {
        saver_.show();
        const auto timers = saver_.findChildren<QTimer*>();
        ASSERT_EQ(timers.size(), 1);
        tickTimer_ = timers.front();
        // From here on the test ticks the window, in step with the reference.
        ticking_ = tickTimer_->isActive();
        tickTimer_->stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // The reference display is loaded and its backdrop prepared, so its first frame lines up
        // with what the window shows before any tick.
        reference_.load();
        reference_.prepareBackdrop();
    }

    // Ticks the window's display and the reference once each, the window's through its timer.
    void tickBoth() {
        // The clock moves first, so the window's display reads the new time when it ticks.
        now_ += kTickNanoseconds;
        // Emits the timer's timeout signal by name through the meta-object, as if the stopped
        // timer had fired; this fails if no such method exists.
        ASSERT_TRUE(QMetaObject::invokeMethod(tickTimer_, "timeout"));
        reference_.tick();
    }

    // The window's pixels as the screen would get them.
    QImage shown() const {
        // Grabs the window from the primary screen, which is what the screen would show.
        return QGuiApplication::primaryScreen()->grabWindow(window_.winId()).toImage();
    }

    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

    // The cursor, process, sky and clock are declared before saver_, because members are built in
    // declaration order and saver_ takes them when it is built.
    CountingCursor cursor_;
    RecordingProcess process_;
    const ProgramSky sky_{"ja"};
    // The sky's clock stands still but for the test's ticks.
    std::uint64_t now_ = 1'765'000'000'000'000'000ULL;
    // The clock lambda returns now_, so the saver's time moves only in tickBoth.
    FullScreenSaver saver_{
        SaverOutside{cursor_, process_, sky_.source(), kNoSaucer, [this] { return now_; }},
        {QGuiApplication::primaryScreen()},
        true};
    // The first window, the one on the single screen passed above; it is declared after saver_ so
    // that it exists by then.
    SaverWindow& window_ = *saver_.windows().front();
    QTimer* tickTimer_ = nullptr;
    bool ticking_ = false;

    // The reference draws without a window, at the primary screen's size, with the same sky source
    // and the same saucer rate as the saver.
    HeadlessRuntime referenceRuntime_{screenSize().width(), screenSize().height()};
    SkyRandom random_{1};
    BuiltInPictures pictures_;
    SaverDisplay reference_{referenceRuntime_.services(random_, pictures_, sky_.source()),
                            kNoSaucer};
};

TEST_F(SaverWindowTest, CoversThePrimaryScreenBorderlessWithTheFocusAndTheCursorHidden) {
    // The checks cover the window's title, its frameless flag, its geometry covering the whole
    // primary screen, the focus, and exactly one hide.
    EXPECT_EQ(window_.title(), QStringLiteral("MirenzaForm1"));
    EXPECT_TRUE(window_.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window_.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(QGuiApplication::focusWindow(), &window_);
    EXPECT_EQ(cursor_.hides(), 1);
}

TEST_F(SaverWindowTest, ATimerOfOneTenthOfASecondDrivesTheDisplay) {
    // SetUp recorded whether the timer was already running before it stopped it.
    EXPECT_TRUE(ticking_);
    EXPECT_EQ(tickTimer_->interval(), 100);
    EXPECT_EQ(tickTimer_->timerType(), Qt::PreciseTimer);
}

TEST_F(SaverWindowTest, ShowsEveryFrameTheDisplayDraws) {
    // frame(0) is the reference's current frame, compared again after each tick both displays
    // take.
    EXPECT_EQ(firstDifference(shown(), referenceRuntime_.frame(0)), "") << "the first frame";
    for (int tick = 1; tick <= 3; ++tick) {
        tickBoth();
        EXPECT_EQ(firstDifference(shown(), referenceRuntime_.frame(0)), "") << "tick " << tick;
    }
}

TEST_F(SaverWindowTest, AWindowSmallerThanTheDisplayShowsTheFramesTopLeftCorner) {
    // The full-screen state is cleared first, so that the smaller geometry can take effect;
    // QTRY_COMPARE waits until it has.
    window_.setWindowStates(Qt::WindowNoState);
    window_.setGeometry(0, 0, 320, 200);
    QTRY_COMPARE(window_.size(), QSize(320, 200));
    tickBoth();
    const QImage pixels = shown();
    EXPECT_EQ(pixels.size(), QSize(320, 200));
    EXPECT_EQ(firstDifference(pixels, referenceRuntime_.frame(0)), "");
}

struct MouseCase {
    const char* name;
    std::function<void(QWindow&)> act;
    // Also the number of times the reference must be clicked so that it shows what the window
    // should.
    int swaps;  // how often the sky is swapped
};

std::ostream& operator<<(std::ostream& out, const MouseCase& c) {
    return out << c.name;
}

class SaverWindowMouseTest : public SaverWindowTest,
                             public ::testing::WithParamInterface<MouseCase> {};

TEST_P(SaverWindowMouseTest, SwapsTheSkyOnceForEachLeftClick) {
    // The window gets the real mouse input, and the reference gets the same number of clicks
    // directly.
    GetParam().act(window_);
    for (int swap = 0; swap < GetParam().swaps; ++swap) {
        reference_.click();
    }
    tickBoth();
    EXPECT_EQ(firstDifference(shown(), referenceRuntime_.frame(0)), "");
    // No mouse case may end the saver.
    EXPECT_EQ(process_.status(), std::nullopt) << "the mouse ends nothing";
}

// A point inside the window at any plausible screen size; the release at (-10, -10) is outside it.
const QPoint kInside(400, 300);

INSTANTIATE_TEST_SUITE_P(
    Input, SaverWindowMouseTest,
    ::testing::Values(
        MouseCase{"left click",
                  [](QWindow& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, kInside); }, 1},
        MouseCase{"two left clicks",
                  [](QWindow& w) {
                      QTest::mouseClick(&w, Qt::LeftButton, {}, kInside);
                      QTest::mouseClick(&w, Qt::LeftButton, {}, kInside);
                  },
                  2},
        MouseCase{"double click",
                  [](QWindow& w) { QTest::mouseDClick(&w, Qt::LeftButton, {}, kInside); }, 1},
        MouseCase{"left press let go outside the window",
                  [](QWindow& w) {
                      // A press inside that is let go outside counts as no click, so there are no
                      // swaps.
                      QTest::mousePress(&w, Qt::LeftButton, {}, kInside);
                      QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(-10, -10));
                  },
                  0},
        MouseCase{"right click",
                  [](QWindow& w) { QTest::mouseClick(&w, Qt::RightButton, {}, kInside); }, 0},
        MouseCase{"middle click",
                  [](QWindow& w) { QTest::mouseClick(&w, Qt::MiddleButton, {}, kInside); }, 0},
        MouseCase{"moves",
                  [](QWindow& w) {
                      // Mouse moves alone swap nothing and end nothing.
                      QTest::mouseMove(&w, QPoint(10, 10));
                      QTest::mouseMove(&w, kInside);
                  },
                  0}),
    [](const ::testing::TestParamInfo<MouseCase>& info) {
        // Every character that is not a letter or a digit becomes '_', so "left click" becomes
        // "left_click", since gtest allows only those in parameter names.
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

struct KeyCase {
    const char* name;
    Qt::Key key;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.name;
}

class SaverWindowKeyTest : public SaverWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// Each key, including Shift on its own, must end the saver with status 0 and give back the cursor,
// bringing the hide count from 1 to 0.
TEST_P(SaverWindowKeyTest, AnyKeyEndsTheSaverWithStatusZeroAndTheCursorBack) {
    QTest::keyClick(&window_, GetParam().key);
    EXPECT_EQ(process_.status(), 0);
    EXPECT_EQ(cursor_.hides(), 0);
}

INSTANTIATE_TEST_SUITE_P(Input, SaverWindowKeyTest,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space},
                                           KeyCase{"Escape", Qt::Key_Escape},
                                           KeyCase{"A", Qt::Key_A}, KeyCase{"Shift", Qt::Key_Shift},
                                           KeyCase{"F1", Qt::Key_F1}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // These names are already letters and digits only, so they are used
                             // as they are.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mirenza
