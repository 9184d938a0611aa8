// Above 768 rows the saucer keeps to the sky's scale: it runs its course on a screen of 768 rows,
// as wide as the real one in proportion, and shows H / 768 times larger.
#include "display/saucer_course.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "display/display_state.h"
#include "display/sky_random.h"

namespace mirenza {
namespace {

struct CourseCase {
    std::int32_t screenWidth, screenHeight;
    std::int32_t width, height;
    // toScreen of 125 (the roaming size), 256 (the start row) and -5 (the size once shrunk).
    std::int32_t roaming, startRow, shrunk;
};

TEST(SaucerCourse, IsTheScreenUpTo768RowsAndA768RowScreenInProportionAbove) {
    const CourseCase cases[] = {
        {1024, 768, 1024, 768, 125, 256, -5},
        {800, 600, 800, 600, 125, 256, -5},
        {1366, 768, 1366, 768, 125, 256, -5},
        // 1365.33 columns, 175.78 and 14.06 pixels, rounded to nearest.
        {1920, 1080, 1365, 768, 176, 360, -7},
        {3840, 2160, 1365, 768, 352, 720, -14},
        // 1228.8 columns: rounded up, not cut off.
        {2560, 1600, 1229, 768, 260, 533, -10},
        {5760, 1080, 4096, 768, 176, 360, -7},
        {1024, 769, 1023, 768, 125, 256, -5},
    };
    for (const CourseCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenWidth << "x" << c.screenHeight);
        const SaucerCourse course(c.screenWidth, c.screenHeight);
        EXPECT_EQ(course.width(), c.width);
        EXPECT_EQ(course.height(), c.height);
        EXPECT_EQ(course.enlarged(), c.screenHeight > 768);
        EXPECT_EQ(course.toScreen(125), c.roaming);
        EXPECT_EQ(course.toScreen(256), c.startRow);
        EXPECT_EQ(course.toScreen(-5), c.shrunk);
    }
}

// The same seed and the same clock hand both displays the same random numbers; the tall one
// must then take every step the 768-row one takes, through appearances, turns at the edges and
// hiding, tick for tick. The narrow screen brings the right margin within reach.
TEST(SaucerCourse, OnATallScreenIsTheCourseOfItsScreenOf768Rows) {
    const struct {
        std::int32_t width, height;
    } screens[] = {{3840, 2160}, {1920, 1080}, {2560, 1600}, {5760, 1080}, {1000, 2160}};
    bool roamed = false, turnedAtEachEdge[4] = {};
    for (const auto& screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        const SaucerCourse course(screen.width, screen.height);
        SkyRandom tallRandom(5);
        SkyRandom designRandom(5);
        DisplayState tall(screen.width, screen.height, 80);
        DisplayState design(course.width(), 768, 80);
        for (std::int64_t ticks = 1; ticks <= 20'000; ++ticks) {
            tall.tick(tallRandom);
            design.tick(designRandom);
            const SaucerState& a = tall.saucer();
            const SaucerState& b = design.saucer();
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
                        a.frame == b.frame && a.phase == b.phase)
                << "tick " << ticks << ": " << a.x << ", " << a.y << " size " << a.width
                << " against " << b.x << ", " << b.y << " size " << b.width;
            roamed = roamed || a.phase == SaucerPhase::Roaming;
            turnedAtEachEdge[0] = turnedAtEachEdge[0] || a.x < 0;
            turnedAtEachEdge[1] = turnedAtEachEdge[1] || a.y < 0;
            turnedAtEachEdge[2] = turnedAtEachEdge[2] || a.x > course.width() - 100;
            turnedAtEachEdge[3] = turnedAtEachEdge[3] || a.y > 768 - 100;
        }
        EXPECT_EQ(tall.backdrop().scrollOffset, 20'000 % (4 * screen.height))
            << "the sky still scrolls by screen pixels";
    }
    EXPECT_TRUE(roamed);
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_TRUE(turnedAtEachEdge[edge]) << "the runs never reached edge " << edge;
    }
}

}  // namespace
}  // namespace mirenza
