#include "display/saver_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "display/display_fixture.h"
#include "display/display_state.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"

namespace mirenza {
namespace {

using fixtures::DisplayRig;
using fixtures::kConstellationBit;
using fixtures::panoramaPixel;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A sheet that draws nothing: white masks keep the sky, white pictures XOR it back.
Surface blankSheet() {
    return Surface(480, 240, kWhite);
}

std::vector<std::uint32_t> pixelsOf(const Surface& surface) {
    return {surface.data(), surface.data() + surface.width() * surface.height()};
}

bool anyPixelHas(const Surface& surface, std::uint32_t bits) {
    for (std::uint32_t pixel : pixelsOf(surface)) {
        if ((pixel & bits) != 0) {
            return true;
        }
    }
    return false;
}

// Column c of the new frame must be column c + 1 of the frame before: the sky moved by exactly
// one pixel, whatever the phase did.
::testing::AssertionResult movedOnePixel(const Surface& before, const Surface& after) {
    for (std::int32_t y = 0; y < after.height(); ++y) {
        for (std::int32_t x = 0; x + 1 < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x + 1, y)) {
                return ::testing::AssertionFailure() << "column " << x << ", row " << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SaverDisplayLoad, SizesTheScreenFromItsMonitorAndSetsTheSceneUp) {
    // Above 768 rows the saucer starts on its course, 768 rows high and as wide as the screen
    // in proportion: 1920 x 1080 runs it on 1365 x 768.
    const struct {
        std::int32_t width, height;
        std::int32_t saucerX, saucerY;
    } kScreens[] = {{1024, 768, 512, 256}, {1920, 1080, 682, 256}, {1366, 768, 683, 256}};
    for (const auto& screen : kScreens) {
        HeadlessRuntime runtime(screen.width, screen.height);
        SkyRandom random{1};
        const fixtures::CodedPictures pictures(blankSheet());
        SaverDisplay display(runtime.services(random, pictures, pictures), 40);
        display.load();
        EXPECT_EQ(display.width(), screen.width);
        EXPECT_EQ(display.height(), screen.height);
        EXPECT_EQ(runtime.cursorCount(), -1);
        EXPECT_EQ(display.state().turnWidth(), 4 * screen.height);
        // The saucer is set up from the rate: 40 becomes the threshold 8, hidden at a third.
        EXPECT_EQ(display.state().appearThreshold(), 8);
        EXPECT_EQ(display.saucer().phase, SaucerPhase::Hidden);
        EXPECT_EQ(display.saucer().x, screen.saucerX);
        EXPECT_EQ(display.saucer().y, screen.saucerY);
        EXPECT_EQ(runtime.framesPresented(), 0);
        EXPECT_EQ(pictures.skiesDrawn(), 0) << "the sky is drawn once the window shows";
    }
}

// Whenever its timer fires, a front end asks which tick is due and when to ask again; the
// display runs up to that tick. A saver of its own and one that joins others ask alike.
TEST(SaverDisplayClock, TicksFallDueEveryTenthOfASecondFromTheSkysStart) {
    constexpr std::uint64_t kStart = 1'765'000'000'000'000'000ULL;
    constexpr std::uint64_t kMs = 1'000'000;
    HeadlessRuntime runtime(320, 240);
    SkyRandom random{1};
    const fixtures::CodedPictures pictures(blankSheet());
    SaverServices services = runtime.services(random, pictures, pictures);
    services.start = {kStart, 3};
    SaverDisplay display(services, 0);
    display.load();
    display.prepareBackdrop();
    const struct {
        std::uint64_t now;
        std::int64_t tick;
        int millisecondsToNext;
    } kCases[] = {
        {kStart, 0, 100},
        {kStart + 100 * kMs, 1, 100},
        {kStart + 130 * kMs, 1, 70},
        {kStart + 1060 * kMs, 11, 40},  // a timer that came far too late catches up
    };
    for (const auto& c : kCases) {
        const TicksDue due = display.ticksDue(c.now);
        EXPECT_EQ(due.tick, c.tick);
        EXPECT_EQ(due.millisecondsToNext, c.millisecondsToNext);
        display.tickTo(due.tick);
        EXPECT_EQ(display.ticks(), c.tick);
        EXPECT_EQ(display.backdrop().scrollOffset, c.tick);
    }
    EXPECT_EQ(runtime.framesPresented(), 1 + 2);
}

TEST(SaverDisplayLoad, FirstFrameIsTheStarSkyFromColumnZeroWithoutTheSaucer) {
    DisplayRig rig(1024, 768, Surface(480, 240, 0), 40);
    const Surface& frame = rig.runtime.frame(0);
    EXPECT_EQ(rig.runtime.framesPresented(), 1);
    EXPECT_EQ(rig.display.backdrop().scrollOffset, 0);
    // At 1024 x 768 every stretch is 1 : 1; a black sheet drawn anywhere would show.
    for (std::int32_t y = 0; y < 768; y += 97) {
        for (std::int32_t x = 0; x < 1024; x += 31) {
            ASSERT_EQ(frame.pixel(x, y), panoramaPixel(x, y, false)) << x << ", " << y;
        }
    }
}

TEST(SaverDisplayScroll, MovesOnePixelPerTickAndWrapsAfterAFullTurn) {
    // A squeezed sky, a screen wider than the turn, an enlarged sky.
    const struct { std::int32_t width, height; } kScreens[] = {{40, 30}, {300, 50}, {12, 800}};
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        DisplayRig rig(screen.width, screen.height, blankSheet());
        const std::int32_t turn = 4 * screen.height;
        const Surface first = rig.runtime.frame(0);
        Surface previous = first;
        for (std::int32_t tick = 1; tick <= turn; ++tick) {
            rig.display.tick();
            ASSERT_TRUE(movedOnePixel(previous, rig.runtime.frame(0))) << "tick " << tick;
            previous = rig.runtime.frame(0);
            ASSERT_EQ(rig.display.backdrop().scrollOffset, tick % turn) << "tick " << tick;
        }
        EXPECT_EQ(pixelsOf(rig.runtime.frame(0)), pixelsOf(first));
        EXPECT_FALSE(anyPixelHas(rig.runtime.frame(0), kConstellationBit));
    }
}

TEST(SaverDisplayScroll, TheEndOfThePanoramaJoinsItsStart) {
    DisplayRig rig(1024, 768, blankSheet());
    for (std::int32_t tick = 1; tick <= 2560; ++tick) {
        rig.display.tick();
    }
    const Surface& frame = rig.runtime.frame(0);
    for (std::int32_t y : {0, 383, 767}) {
        EXPECT_EQ(frame.pixel(0, y), panoramaPixel(2560, y, false));
        EXPECT_EQ(frame.pixel(511, y), panoramaPixel(3071, y, false));
        EXPECT_EQ(frame.pixel(512, y), panoramaPixel(0, y, false));
        EXPECT_EQ(frame.pixel(1023, y), panoramaPixel(511, y, false));
    }
}

TEST(SaverDisplayClick, SwapsTheSkyAtTheSameViewForTheNextFrame) {
    DisplayRig rig(800, 6, blankSheet());
    const Surface starFrame = rig.runtime.frame(0);
    rig.display.click();
    EXPECT_TRUE(rig.display.backdrop().showConstellations);
    EXPECT_EQ(pixelsOf(rig.runtime.frame(0)), pixelsOf(starFrame)) << "shown before the tick";
    rig.display.tick();
    // The same sky, one pixel on, with the constellation figures.
    Surface skyOnly = rig.runtime.frame(0);
    for (std::uint32_t& pixel : std::span(skyOnly.data(), 800 * 6)) {
        ASSERT_NE(pixel & kConstellationBit, 0u);
        pixel &= ~kConstellationBit;
    }
    EXPECT_TRUE(movedOnePixel(starFrame, skyOnly));

    // Two clicks between ticks leave the sky as it was, without drawing either sky again.
    const int drawn = rig.pictures.skiesDrawn();
    rig.display.click();
    rig.display.click();
    rig.display.tick();
    EXPECT_TRUE(rig.display.backdrop().showConstellations);
    EXPECT_TRUE(anyPixelHas(rig.runtime.frame(0), kConstellationBit));
    EXPECT_EQ(rig.pictures.skiesDrawn(), drawn);
}

// Beside a display that is never clicked, over two turns with clicks at offsets all over them,
// the clicked one shows the very same view, in the sky its clicks chose.
TEST(SaverDisplayClick, AtAnyOffsetShowsTheSameViewOfTheOtherSky) {
    DisplayRig clicked(300, 50, blankSheet());
    DisplayRig plain(300, 50, blankSheet());
    bool constellations = false;
    for (std::int32_t tick = 1; tick <= 2 * 200; ++tick) {
        if (tick % 37 == 0 || tick % 41 == 0) {
            clicked.display.click();
            constellations = !constellations;
        }
        clicked.display.tick();
        plain.display.tick();
        const std::vector<std::uint32_t> shown = pixelsOf(clicked.runtime.frame(0));
        const std::vector<std::uint32_t> stars = pixelsOf(plain.runtime.frame(0));
        for (std::size_t n = 0; n < shown.size(); ++n) {
            ASSERT_EQ((shown[n] & kConstellationBit) != 0, constellations) << "tick " << tick;
            ASSERT_EQ(shown[n] & ~kConstellationBit, stars[n]) << "tick " << tick;
        }
    }
}

// A saver that joins a sky others started takes it up where they are and from then on shows
// what a saver that ran from the start shows, also after catching up on late ticks: one that
// joins late in a course, and one that joins in the next, which it takes up from its start.
TEST(SaverDisplayJoin, ALateSaverShowsTheFramesOfOneThatRanFromTheStart) {
    struct Saver {
        explicit Saver(std::int64_t joinAt)
            : joinedAt(joinAt),
              random(5),
              display(runtime.services(random, pictures, pictures), 80) {
            display.load();
            display.skipTo(joinAt);
            display.prepareBackdrop();
        }
        std::int64_t joinedAt;
        // A sheet whose black masks and pictures show the saucer as a black square.
        fixtures::CodedPictures pictures{Surface(480, 240, 0)};
        HeadlessRuntime runtime{320, 240};
        SkyRandom random;
        SaverDisplay display;
    };
    Saver fromStart(0);
    // Every tick is stepped, the frame of the last drawn.
    fromStart.display.tickTo(kCourseTicks - 400);
    Saver late(kCourseTicks - 300);
    Saver later(kCourseTicks + 200);
    int framesWithSaucer = 0;
    for (std::int64_t tick = kCourseTicks - 399; tick <= kCourseTicks + 600; ++tick) {
        fromStart.display.tick();
        framesWithSaucer += fromStart.display.saucer().width > 5 ? 1 : 0;
        for (Saver* saver : {&late, &later}) {
            // Now and then the saver's timer comes too late and it catches up on ticks.
            if (tick <= saver->joinedAt || (tick > saver->joinedAt + 100 && tick % 7 != 0)) {
                continue;
            }
            saver->display.tickTo(tick);
            ASSERT_EQ(saver->display.ticks(), tick);
            ASSERT_EQ(pixelsOf(saver->runtime.frame(0)), pixelsOf(fromStart.runtime.frame(0)))
                << "tick " << tick << ", joined at " << saver->joinedAt;
        }
    }
    EXPECT_GT(framesWithSaucer, 0) << "the saucer never showed";
}

// A display whose windows take other sizes and places, or whose monitors come and go, goes on
// from the tick it reached as a display of the new shape that joined the sky there: the frame
// drawn at the change is that display's frame on every monitor, whole, and so are the frames
// after it, the sky the clicks chose kept.
TEST(SaverDisplayReshape, ShowsTheFramesOfADisplayOfTheNewShapeFromTheTickReached) {
    struct Shape {
        std::vector<Rect> virtualScreen;
        std::vector<Rect> monitors;
    };
    struct Saver {
        Saver(const Shape& shape, std::int64_t joinAt)
            : runtime(shape.monitors), random(5), display(servicesOf(shape), 80) {
            display.load();
            display.skipTo(joinAt);
            display.prepareBackdrop();
        }
        SaverServices servicesOf(const Shape& shape) {
            SaverServices services = runtime.services(random, pictures, pictures);
            services.virtualScreen = shape.virtualScreen;
            return services;
        }
        // A sheet whose black masks and pictures show the saucer as a black square.
        fixtures::CodedPictures pictures{Surface(480, 240, 0)};
        HeadlessRuntime runtime;
        SkyRandom random;
        SaverDisplay display;
    };
    const Rect left{0, 0, 320, 240}, right{320, 0, 320, 240};
    const Rect tallLeft{0, 0, 600, 800}, tallRight{600, 0, 600, 800};
    const struct {
        Shape shape;
        std::int64_t at;
    } kChanges[] = {
        // A locker's window grown, then shrunk below its first size.
        {{{}, {{0, 0, 400, 300}}}, 700},
        {{{}, {{0, 0, 200, 100}}}, kCourseTicks + 40},
        // A monitor added beside the first, then the first removed: the span moves its corner.
        {{{}, {left, right}}, kCourseTicks + 900},
        {{{}, {right}}, kCourseTicks + 1500},
        // A locker's window on one monitor of two moved to the other: the span stays, the
        // columns shown change (above 768 rows the sky is kept only where it shows).
        {{{tallLeft, tallRight}, {tallLeft}}, kCourseTicks + 1800},
        {{{tallLeft, tallRight}, {tallRight}}, kCourseTicks + 2100},
    };
    Saver reshaped({{}, {{0, 0, 320, 240}}}, 0);
    // The monitors of each shape; the display draws on the last until the next change.
    std::vector<std::unique_ptr<HeadlessRuntime>> screens;
    bool constellations = false;
    int framesWithSaucer = 0;
    for (const auto& change : kChanges) {
        reshaped.display.tickTo(change.at);
        if (change.at % 2 == 0) {
            reshaped.display.click();
            constellations = !constellations;
        }
        HeadlessRuntime& screen =
            *screens.emplace_back(std::make_unique<HeadlessRuntime>(change.shape.monitors));
        const SaverServices services =
            screen.services(reshaped.random, reshaped.pictures, reshaped.pictures);
        const int presentedBefore = screen.framesPresented();
        reshaped.display.reshape(change.shape.virtualScreen, services.monitors);
        ASSERT_EQ(screen.framesPresented() - presentedBefore,
                  static_cast<int>(change.shape.monitors.size()))
            << "the change draws the frame on every monitor at once";
        // Joined a tick earlier, so that its frame of the tick shows the saucer too.
        Saver joined(change.shape, change.at - 1);
        if (constellations) {
            joined.display.click();
        }
        joined.display.tick();
        ASSERT_EQ(reshaped.display.width(), joined.display.width());
        ASSERT_EQ(reshaped.display.height(), joined.display.height());
        for (std::int64_t tick = change.at; tick < change.at + 300; ++tick) {
            if (tick > change.at) {
                reshaped.display.tick();
                joined.display.tick();
            }
            ASSERT_EQ(reshaped.display.ticks(), tick);
            for (std::size_t m = 0; m < change.shape.monitors.size(); ++m) {
                ASSERT_EQ(pixelsOf(screen.frame(m)), pixelsOf(joined.runtime.frame(m)))
                    << "change at tick " << change.at << ", monitor " << m << ", tick " << tick;
            }
            framesWithSaucer += joined.display.saucer().width > 5 ? 1 : 0;
        }
    }
    EXPECT_GT(framesWithSaucer, 0) << "the saucer never showed";
}

TEST(SaverDisplayExit, AnyKeyShowsTheCursorAndEndsWithStatusZero) {
    DisplayRig rig(320, 240, blankSheet());
    ASSERT_EQ(rig.runtime.cursorCount(), -1);
    rig.display.keyDown();
    EXPECT_EQ(rig.runtime.cursorCount(), 0);
    EXPECT_TRUE(rig.runtime.ended());
    EXPECT_EQ(rig.runtime.exitStatus(), 0);
}

}  // namespace
}  // namespace mirenza
