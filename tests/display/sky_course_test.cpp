// The saucer's course starts over every kCourseTicks ticks, so that a saver that joins a sky,
// however long it has run, takes it up from the start of one course.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_state.h"
#include "display/sky_random.h"

namespace mirenza {
namespace {

// The highest rate: the saucer shows most of the time.
constexpr std::int32_t kRate = 80;

struct Sky {
    explicit Sky(std::uint64_t seed) : random(seed), state(1920, 1080, kRate) {}
    void tick() { state.tick(random); }

    SkyRandom random;
    DisplayState state;
};

void expectSameState(const DisplayState& joined, const DisplayState& all, const char* what) {
    const SaucerState& a = joined.saucer();
    const SaucerState& b = all.saucer();
    ASSERT_EQ(joined.ticks(), all.ticks()) << what;
    ASSERT_TRUE(joined.backdrop().scrollOffset == all.backdrop().scrollOffset && a.x == b.x &&
                a.y == b.y && a.width == b.width && a.height == b.height && a.frame == b.frame &&
                a.phase == b.phase)
        << what << " at tick " << all.ticks() << ": offset " << joined.backdrop().scrollOffset
        << " against " << all.backdrop().scrollOffset << ", saucer " << a.x << ", " << a.y
        << " size " << a.width << " against " << b.x << ", " << b.y << " size " << b.width;
}

// Savers that join at ticks all over the first courses, the ticks around their ends among them,
// go on in step with one that ran from the start: in the same tick, the same state.
TEST(SkyCourse, ASaverThatJoinsAtAnyTickGoesOnInStepWithOneThatRanAllAlong) {
    const std::int64_t kJoins[] = {
        1,
        1'000,
        kCourseTicks - kWindDownTicks - 1,
        kCourseTicks - kWindDownTicks + 4,
        kCourseTicks - 1,
        kCourseTicks,
        kCourseTicks + 1,
        2 * kCourseTicks - 2,
        2 * kCourseTicks + 12'345,
    };
    Sky all(11);
    std::vector<std::unique_ptr<Sky>> joined;
    std::int64_t ticksWithSaucer = 0;
    for (std::int64_t tick = 1; tick <= 2 * kCourseTicks + 20'000; ++tick) {
        all.tick();
        for (auto& sky : joined) {
            sky->tick();
        }
        for (const std::int64_t join : kJoins) {
            if (join == tick) {
                joined.push_back(std::make_unique<Sky>(11));
                joined.back()->state.skipTo(tick, joined.back()->random);
            }
        }
        for (const auto& sky : joined) {
            expectSameState(sky->state, all.state, "a joined sky");
        }
        ticksWithSaucer += all.state.saucer().width > 5 ? 1 : 0;
    }
    EXPECT_EQ(joined.size(), std::size(kJoins));
    EXPECT_GT(ticksWithSaucer, kCourseTicks / 4) << "the saucer hardly showed";
}

// However long the sky has run, a joiner takes it up from the start of its course: a year of
// ticks on, as on the first course, the joiners agree tick by tick, across the next course's
// start too.
TEST(SkyCourse, ASaverJoiningASkyAYearOldGoesOnInStepWithTheOthers) {
    constexpr std::int64_t kYear = 365LL * 24 * 3600 * 10;
    Sky early(3);
    Sky late(3);
    early.state.skipTo(kYear - 100, early.random);
    for (std::int64_t tick = kYear - 99; tick <= kYear + kCourseTicks; ++tick) {
        early.tick();
        if (tick < kYear + 2'000) {
            continue;
        }
        if (tick == kYear + 2'000) {
            late.state.skipTo(tick, late.random);
        } else {
            late.tick();
        }
        expectSameState(late.state, early.state, "the later joiner");
    }
}

// The course ends with the saucer hidden, so that its start over shows no jump: in its last
// ticks the saucer appears no more and a roaming saucer shrinks away.
TEST(SkyCourse, EveryCourseEndsWithTheSaucerHidden) {
    Sky sky(5);
    int seenWhenTheEndBegan = 0;
    for (int course = 0; course < 40; ++course) {
        for (std::int64_t tick = 1; tick < kCourseTicks; ++tick) {
            const SaucerPhase before = sky.state.saucer().phase;
            sky.tick();
            if (tick <= kCourseTicks - kWindDownTicks) {
                continue;
            }
            if (tick == kCourseTicks - kWindDownTicks + 1 && before != SaucerPhase::Hidden) {
                ++seenWhenTheEndBegan;
            }
            ASSERT_FALSE(before == SaucerPhase::Hidden &&
                         sky.state.saucer().phase != SaucerPhase::Hidden)
                << "the saucer appeared at tick " << sky.state.ticks();
        }
        ASSERT_EQ(sky.state.saucer().phase, SaucerPhase::Hidden) << "course " << course;
        sky.tick();
        ASSERT_EQ(sky.state.ticks() % kCourseTicks, 0);
    }
    EXPECT_GT(seenWhenTheEndBegan, 5) << "hardly a course neared its end with the saucer shown";
}

}  // namespace
}  // namespace mirenza
