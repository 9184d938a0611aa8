// Each tick a window is told only what changed: how far its content moves, the columns that
// come in and the saucer's old and new places. What it then shows must be, pixel for pixel, the
// frame that drawing it whole gives, at every tick of a full turn, with clicks and the saucer
// crossing every edge of every monitor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/rect.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"

namespace mirenza {
namespace {

// The appearance rate at which the saucer comes most often.
constexpr std::int32_t kOftenSeen = 80;

struct Layout {
    const char* name;
    std::vector<Rect> monitors;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const Layout& layout) {
    return out << layout.name;
}

struct Display {
    Display(const std::vector<Rect>& places, std::uint64_t seed, const ProgramSky& sky)
        : runtime(places),
          random(seed),
          display(runtime.services(random, pictures, sky.source()), kOftenSeen) {
        display.load();
        display.prepareBackdrop();
    }

    HeadlessRuntime runtime;
    SkyRandom random;
    const BuiltInPictures pictures;
    SaverDisplay display;
};

// The first row where the two frames differ, or -1.
int firstDifferentRow(const Surface& a, const Surface& b) {
    for (std::int32_t y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 4) != 0) {
            return y;
        }
    }
    return -1;
}

// Whether the saucer lies partly on the monitor and partly off it.
bool acrossAnEdge(const Rect& saucer, const Rect& monitor) {
    const Rect inside = intersection(saucer, monitor);
    return !inside.isEmpty() && !(inside == saucer);
}

class IncrementalFrames : public ::testing::TestWithParam<Layout> {};

TEST_P(IncrementalFrames, EveryTickOfATurnShowsTheFrameThatAWholeRedrawGives) {
    const Layout& layout = GetParam();
    const ProgramSky sky("ja");
    Display incremental(layout.monitors, layout.seed, sky);
    Display whole(layout.monitors, layout.seed, sky);
    const std::int64_t turn = incremental.display.state().turnWidth();
    const SaucerCourse& course = incremental.display.state().saucerCourse();
    Rect span = layout.monitors.front();
    for (const Rect& monitor : layout.monitors) {
        span = boundingUnion(span, monitor);
    }
    int ticksAcrossAnEdge = 0;
    for (std::int64_t tick = 1; tick <= turn; ++tick) {
        // Clicks now and then, two of them between two ticks once: the sky the window showed
        // comes back, and the window goes on from what it shows.
        const int clicks = tick == turn / 3 ? 2 : (tick % 997 == 0 ? 1 : 0);
        for (int click = 0; click < clicks; ++click) {
            incremental.display.click();
            whole.display.click();
        }
        for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
            whole.display.setVisible(whole.runtime.window(i), false);
            whole.display.setVisible(whole.runtime.window(i), true);
        }
        incremental.display.tick();
        whole.display.tick();
        for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
            ASSERT_EQ(firstDifferentRow(incremental.runtime.frame(i), whole.runtime.frame(i)), -1)
                << "monitor " << i << ", tick " << tick;
        }
        const SaucerState& saucer = incremental.display.saucer();
        if (saucer.width > 0) {
            const Rect box{course.toScreen(saucer.x) + span.left,
                           course.toScreen(saucer.y) + span.top, course.toScreen(saucer.width),
                           course.toScreen(saucer.height)};
            for (const Rect& monitor : layout.monitors) {
                ticksAcrossAnEdge += acrossAnEdge(box, monitor) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(ticksAcrossAnEdge, 0) << "the saucer never crossed an edge";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, IncrementalFrames,
    ::testing::Values(Layout{"Sky1024x768", {{0, 0, 1024, 768}}, 3},
                      Layout{"Sky800x600", {{0, 0, 800, 600}}, 5},
                      Layout{"Sky640x480", {{0, 0, 640, 480}}, 7},
                      Layout{"Sky320x240", {{0, 0, 320, 240}}, 11},
                      Layout{"Sky1920x1080", {{0, 0, 1920, 1080}}, 3},
                      Layout{"Sky3840x2160", {{0, 0, 3840, 2160}}, 3},
                      Layout{"TwoSideBySide", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}, 7},
                      Layout{"ThreeOneLeftOfThePrimary",
                             {{0, 0, 1024, 768}, {-1024, 0, 1024, 768}, {1024, 0, 1024, 768}},
                             7},
                      Layout{"MixedHeights", {{0, 0, 1920, 1080}, {1920, -360, 2560, 1440}}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirenza
