#include "display/init_saucer.h"

#include <gtest/gtest.h>

#include <limits>

namespace mirenza {
namespace {

void expectSaucer(const SaucerState& actual, const SaucerState& expected) {
    EXPECT_EQ(actual.catX, expected.catX);
    EXPECT_EQ(actual.catY, expected.catY);
    EXPECT_EQ(actual.catWidth, expected.catWidth);
    EXPECT_EQ(actual.catHeight, expected.catHeight);
    EXPECT_EQ(actual.catFrame, expected.catFrame);
    EXPECT_EQ(actual.catState, expected.catState);
}

TEST(InitSaucer, TurnsTheRateIntoAThresholdOrSwitchesTheSaucerOff) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t rate;
        std::int32_t threshold;
        std::int32_t state;
        std::int32_t size;
    } cases[] = {
        {0, 0, kOff, 0},     {-1, 0, kOff, 0},     {81, 0, kOff, 0},     {100, 0, kOff, 0},
        {kMin, 0, kOff, 0},  {kMax, 0, kOff, 0},   {1, 0, kHidden, 5},   {2, 0, kHidden, 5},
        {3, 1, kHidden, 5},  {7, 1, kHidden, 5},   {8, 2, kHidden, 5},   {12, 2, kHidden, 5},
        {13, 3, kHidden, 5}, {77, 15, kHidden, 5}, {78, 16, kHidden, 5}, {80, 16, kHidden, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate);
        SaucerState saucer;
        std::int32_t appearRate = c.rate;
        initSaucer(saucer, 1024, 768, appearRate);
        EXPECT_EQ(appearRate, c.threshold);
        expectSaucer(saucer, {.catX = 512,
                              .catY = 256,
                              .catWidth = c.size,
                              .catHeight = c.size,
                              .catFrame = 0,
                              .catState = c.state});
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
            std::int32_t appearRate = rate;
            initSaucer(saucer, c.width, c.height, appearRate);
            EXPECT_EQ(saucer.catX, c.x) << "rate " << rate;
            EXPECT_EQ(saucer.catY, c.y) << "rate " << rate;
        }
    }
}

}  // namespace
}  // namespace mirenza
