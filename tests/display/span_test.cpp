// One sky over several monitors: each monitor shows exactly its part of the frame that a single
// screen of the span's bounding rectangle shows, the saucer cut at the monitors' edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/rect.h"

namespace mirenza {
namespace {

// The appearance rate at which the saucer comes most often.
constexpr std::int32_t kOftenSeen = 80;
constexpr std::int64_t kTicks = 400;
constexpr std::uint64_t kSeed = 7;

// A sky of any size whose every pixel is a mix of its place on the panorama and the sky it
// belongs to, so that a part drawn at the wrong column or row, or from the other sky, shows.
class MixedSky : public SkySource {
public:
    void drawSky(Surface& target, std::int32_t firstColumn, bool constellations) const override {
        const std::int32_t turn = 4 * target.height();
        for (std::int32_t y = 0; y < target.height(); ++y) {
            for (std::int32_t x = 0; x < target.width(); ++x) {
                const auto column = static_cast<std::uint32_t>((firstColumn + x) % turn);
                const std::uint32_t mixed = column * 2654435761u ^
                                            static_cast<std::uint32_t>(y) * 40503u ^
                                            (constellations ? 0x5A5A5Au : 0u);
                target.setPixel(x, y, mixed & 0xFFFFFF);
            }
        }
    }
};

// A display that draws the monitors at `places`, its sky spanning them and `virtualScreen`. Its
// saucers are coded sheets, the large one for screens of more than 768 rows.
struct Display {
    explicit Display(const std::vector<Rect>& places, const std::vector<Rect>& virtualScreen = {})
        : runtime(places), random(kSeed), display(servicesFor(virtualScreen), kOftenSeen) {
        display.load();
        display.prepareBackdrop();
    }

    SaverServices servicesFor(const std::vector<Rect>& virtualScreen) {
        SaverServices services = runtime.services(random, pictures, sky);
        services.virtualScreen = virtualScreen;
        return services;
    }

    const fixtures::CodedPictures pictures{
        fixtures::codedSaucerSheet(120, fixtures::kBareInSheet),
        fixtures::codedSaucerSheet(200, fixtures::kBareInLargeSheet)};
    const MixedSky sky;
    HeadlessRuntime runtime;
    SkyRandom random;
    SaverDisplay display;
};

// The first row where the monitor's frame differs from its part of the span's frame, or -1.
int firstDifferentRow(const Surface& monitor, const Surface& span, Point at) {
    for (std::int32_t y = 0; y < monitor.height(); ++y) {
        if (std::memcmp(monitor.row(y), span.row(at.y + y) + at.x,
                        static_cast<std::size_t>(monitor.width()) * 4) != 0) {
            return y;
        }
    }
    return -1;
}

TEST(Span, EachMonitorShowsItsPartOfTheSpansFrameTickForTick) {
    const struct {
        const char* name;
        std::vector<Rect> monitors;
        Rect span;
    } kCases[] = {
        // The saucer starts in the middle of its course: on the edge between the two.
        {"two 1920x1080 side by side",
         {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
         {0, 0, 3840, 1080}},
        {"two of 4:3, one left of the primary",
         {{0, 0, 1024, 768}, {-1024, 0, 1024, 768}},
         {-1024, 0, 2048, 768}},
        {"mixed heights, the taller one above the primary's top",
         {{0, 0, 1920, 1080}, {1920, -360, 2560, 1440}},
         {0, -360, 4480, 1440}},
    };
    for (const auto& c : kCases) {
        Display monitors(c.monitors);
        Display whole({c.span});
        ASSERT_EQ(monitors.display.width(), c.span.width) << c.name;
        ASSERT_EQ(monitors.display.height(), c.span.height) << c.name;
        int ticksAcrossAnEdge = 0;
        for (std::int64_t tick = 0; tick <= kTicks; ++tick) {
            if (tick > 0) {
                if (tick == kTicks / 2) {
                    monitors.display.click();
                    whole.display.click();
                }
                monitors.display.tick();
                whole.display.tick();
            }
            bool acrossAnEdge = false;
            for (std::size_t i = 0; i < c.monitors.size(); ++i) {
                const Rect& place = c.monitors[i];
                const Point at{place.left - c.span.left, place.top - c.span.top};
                ASSERT_EQ(firstDifferentRow(monitors.runtime.frame(i), whole.runtime.frame(0), at),
                          -1)
                    << c.name << ", monitor " << i << ", tick " << tick;
            }
            const SaucerState& saucer = whole.display.saucer();
            const SaucerCourse& course = whole.display.state().saucerCourse();
            if (saucer.width > 0) {
                const std::int32_t left = course.toScreen(saucer.x) + c.span.left;
                const std::int32_t right = left + course.toScreen(saucer.width);
                // The edges between two monitors: every left edge but the span's.
                for (const Rect& place : c.monitors) {
                    const std::int32_t edge = place.left;
                    acrossAnEdge =
                        acrossAnEdge || (edge > c.span.left && left < edge && right > edge);
                }
            }
            ticksAcrossAnEdge += acrossAnEdge ? 1 : 0;
        }
        EXPECT_GT(ticksAcrossAnEdge, 0) << c.name << ": the saucer never crossed an edge";
    }
}

// A locker starts one saver per monitor: each draws its own monitor's part of the span's sky and
// keeps only the columns that monitor shows, with the strip ahead of them.
TEST(Span, ASaverForOneMonitorKeepsOnlyThatMonitorsColumnsOfTheSky) {
    const std::vector<Rect> kMonitors = {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
    Display right({kMonitors[1]}, kMonitors);
    Display whole({{0, 0, 3840, 1080}});
    EXPECT_EQ(whole.display.bytesHeld() - right.display.bytesHeld(),
              std::size_t{3840 - 1920} * 1080 * 4);
    for (std::int64_t tick = 0; tick <= 300; ++tick) {
        if (tick > 0) {
            if (tick == 150) {
                right.display.click();
                whole.display.click();
            }
            right.display.tick();
            whole.display.tick();
        }
        ASSERT_EQ(firstDifferentRow(right.runtime.frame(0), whole.runtime.frame(0), {1920, 0}), -1)
            << "tick " << tick;
    }
}

}  // namespace
}  // namespace mirenza
