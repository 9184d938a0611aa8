/*
 * Checks how initSaucer turns the appearance rate into the threshold it returns and into a saucer
 * that is either off or hidden at size 5. It also checks where the saucer starts for a given
 * screen size. Each case builds a fresh SaucerState, so nothing carries over from one rate or size
 * to the next.
 */
#include "display/init_saucer.h"

#include <gtest/gtest.h>

#include <limits>

namespace mirenza {
namespace {

// Each field gets its own expectation, so a failure names every field that differs.
void expectSaucer(const SaucerState& actual, const SaucerState& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.frame, expected.frame);
    EXPECT_EQ(actual.phase, expected.phase);
}

TEST(InitSaucer, TurnsTheRateIntoAThresholdOrSwitchesTheSaucerOff) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Any rate outside 1 to 80 switches the saucer off with threshold 0. Inside that range, the
    // listed thresholds equal rate / 5 rounded to nearest: 13 gives 2.6, so 3, and 78 gives 15.6,
    // so 16.
    const struct {
        std::int32_t rate;
        std::int32_t threshold;
        SaucerPhase phase;
        std::int32_t size;
    } cases[] = {
        {0, 0, SaucerPhase::Off, 0},      {-1, 0, SaucerPhase::Off, 0},
        {81, 0, SaucerPhase::Off, 0},     {100, 0, SaucerPhase::Off, 0},
        {kMin, 0, SaucerPhase::Off, 0},   {kMax, 0, SaucerPhase::Off, 0},
        {1, 0, SaucerPhase::Hidden, 5},   {2, 0, SaucerPhase::Hidden, 5},
        {3, 1, SaucerPhase::Hidden, 5},   {7, 1, SaucerPhase::Hidden, 5},
        {8, 2, SaucerPhase::Hidden, 5},   {12, 2, SaucerPhase::Hidden, 5},
        {13, 3, SaucerPhase::Hidden, 5},  {77, 15, SaucerPhase::Hidden, 5},
        {78, 16, SaucerPhase::Hidden, 5}, {80, 16, SaucerPhase::Hidden, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate);
        SaucerState saucer;
        // The screen is fixed at 1024 x 768, so the start point 512, 256 is expected for every
        // rate, even when the saucer is off.
        EXPECT_EQ(initSaucer(saucer, 1024, 768, c.rate), c.threshold);
        expectSaucer(
            saucer,
            {.x = 512, .y = 256, .width = c.size, .height = c.size, .frame = 0, .phase = c.phase});
    }
}

TEST(InitSaucer, StartsAtHalfTheWidthAndAThirdOfTheHeightRoundedHalfToEven) {
    const struct {
        std::int32_t width;
        std::int32_t height;
        std::int32_t x;
        std::int32_t y;
    } cases[] = {
        {1024, 768, 512, 256},  // the reference screen
        {1025, 768, 512, 256},  // 512.5 rounds down to the even neighbour
        {1027, 768, 514, 256},  // 513.5 rounds up to the even neighbour
        {1024, 769, 512, 256},  // 256.33
        {1024, 770, 512, 257},  // 256.67
        {1920, 1080, 960, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The start point does not depend on whether the saucer is switched on.
        for (std::int32_t rate : {0, 40}) {
            SaucerState saucer;
            // The returned threshold is not checked here; only the start point is.
            initSaucer(saucer, c.width, c.height, rate);
            EXPECT_EQ(saucer.x, c.x) << "rate " << rate;
            EXPECT_EQ(saucer.y, c.y) << "rate " << rate;
        }
    }
}

}  // namespace
}  // namespace mirenza
