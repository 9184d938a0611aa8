// The cost of one frame of the full-screen display against the floor of copying a frame's
// bytes, what the display keeps in memory, and what setting it up costs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "display/display_services.h"
#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/rect.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"
#include "qt/qt_text_renderer.h"
#include "sky/built_in_catalogue.h"
#include "sky/sky_painter.h"

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

// Counts every allocation of the program, so a benchmark can show that its loop makes none.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

namespace mirenza {
namespace {

// The monitors the display spans, at their places.
struct Screen {
    std::string name;
    std::vector<Rect> monitors;

    std::int64_t frameBytes() const {
        std::int64_t bytes = 0;
        for (const Rect& monitor : monitors) {
            bytes += std::int64_t{monitor.width} * monitor.height * 4;
        }
        return bytes;
    }
};

const Screen kScreens[] = {
    {"1024x768", {{0, 0, 1024, 768}}},
    {"1920x1080", {{0, 0, 1920, 1080}}},
    {"3840x2160", {{0, 0, 3840, 2160}}},
    {"5760x1080", {{0, 0, 5760, 1080}}},
    // Two monitors that one sky spans.
    {"2x1920x1080", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}},
};

constexpr double kMiB = 1024.0 * 1024.0;

// The display on headless monitors, with the program's pictures and the highest rate, showing
// its first frame.
struct ShownDisplay {
    explicit ShownDisplay(const Screen& screen)
        : runtime(screen.monitors), display(runtime.services(random, pictures, sky.source()), 80) {
        display.load();
        display.prepareBackdrop();
    }

    HeadlessRuntime runtime;
    SkyRandom random{1};
    const BuiltInPictures pictures;
    const ProgramSky sky{"ja"};
    SaverDisplay display;
};

// One whole tick: the saucer's step and the frame's composition in the screen's memory. The
// highest rate makes the saucer show, roaming at full size, so drawing it is part of the cost:
// two stretches of its cell up to 768 rows, its largest size blended over the sky above them.
// Alongside, what the display keeps for the run (the sky and the saucer's pictures) and the
// frame it draws into, in MiB.
void tick(benchmark::State& state, const Screen& screen) {
    ShownDisplay shown(screen);
    SaverDisplay& display = shown.display;
    while (display.saucer().phase != SaucerPhase::Roaming) {
        display.tick();
    }
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        display.tick();
        benchmark::DoNotOptimize(shown.runtime.frame(0).data());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.counters["display_MiB"] = static_cast<double>(display.bytesHeld()) / kMiB;
    state.counters["frame_MiB"] = static_cast<double>(screen.frameBytes()) / kMiB;
    state.SetBytesProcessed(state.iterations() * screen.frameBytes());
}

// A window whose pixels live elsewhere, as an X server's do: moving them is the server's work,
// and the client's share of a tick is drawing the areas that changed.
class ServerWindow final : public FramePresenter {
public:
    explicit ServerWindow(const Rect& place)
        : size_{place.width, place.height}, pixels_(kMostAreaPixels) {}
    Size size() const override { return size_; }
    void scrollLeft(std::int32_t /*columns*/) override {}
    Surface& beginArea(const Rect& area) override {
        area_ = Surface::borrow(pixels_.data(), area.width, area.height, area.width);
        return area_;
    }
    void putArea() override { benchmark::DoNotOptimize(pixels_.data()); }
    void present() override {}

private:
    Size size_;
    std::vector<std::uint32_t> pixels_;
    Surface area_{0, 0};
};

// The client's work of a tick on windows that keep what they show: the saucer's step and the
// strips drawn, with the saucer on, as in `tick`.
void clientTick(benchmark::State& state, const Screen& screen) {
    HeadlessRuntime runtime(screen.monitors);
    SkyRandom random{1};
    const BuiltInPictures pictures;
    const ProgramSky sky("ja");
    std::vector<std::unique_ptr<ServerWindow>> windows;
    SaverServices services = runtime.services(random, pictures, sky.source());
    for (MonitorFrame& monitor : services.monitors) {
        windows.push_back(std::make_unique<ServerWindow>(monitor.place));
        monitor.presenter = windows.back().get();
    }
    SaverDisplay display(services, 80);
    display.load();
    display.prepareBackdrop();
    while (display.saucer().phase != SaucerPhase::Roaming) {
        display.tick();
    }
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        display.tick();
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}

// The floor: one plain copy of a frame's bytes.
void frameMemcpy(benchmark::State& state, const Screen& screen) {
    const auto bytes = static_cast<std::size_t>(screen.frameBytes());
    std::vector<std::uint8_t> from(bytes, 1);
    std::vector<std::uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Setting the display up: the screen size, the saucer's pictures (above 768 rows resampled to
// every size it takes), the star sky drawn for the screen (scaled when the screen is lower than
// the sky was first drawn) and the first frame.
void loadAndPrepare(benchmark::State& state, const Screen& screen) {
    const BuiltInPictures pictures;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessRuntime runtime(screen.monitors);
        SkyRandom random{1};
        state.ResumeTiming();

        const ProgramSky sky("ja");
        SaverDisplay display(runtime.services(random, pictures, sky.source()), 80);
        display.load();
        display.prepareBackdrop();
        benchmark::DoNotOptimize(runtime.frame(0).data());
    }
}

// The tick after a click: the other sky drawn for what shows, then the frame.
void tickAfterClick(benchmark::State& state, const Screen& screen) {
    ShownDisplay shown(screen);
    SaverDisplay& display = shown.display;
    for (auto _ : state) {
        display.click();
        display.tick();
        benchmark::DoNotOptimize(shown.runtime.frame(0).data());
    }
}

// Drawing the constellation sky: a whole turn at 768 rows (start-up and a click up to that
// height) and the ring's 64 columns ahead at 2160 rows, along the turn. Timeless, and with the Moon
// and the planets of a moment that moves on a minute with every drawing, so that each one works
// their places and their names out anew, as the saver's clock has it.
void constellationSky(benchmark::State& state, std::int32_t height, std::int32_t columns,
                      bool bodies) {
    UnixSeconds moment = 1767225600;  // 2026-01-01
    const ProgramSky sky("ja",
                         bodies ? SkyMoment([&moment] { return moment += 60; }) : SkyMoment());
    Surface target(columns, height);
    const std::int32_t turn = 4 * height;
    sky.source().drawSky(target, 0, true);  // the figures and the names laid out once
    std::int32_t column = 0;
    for (auto _ : state) {
        sky.source().drawSky(target, column, true);
        column = (column + columns) % turn;
        benchmark::DoNotOptimize(target.data());
    }
}

// What the bodies add to a drawing of the constellation sky at most: their places and their names
// worked out for a new moment (the saver's clock gives one a minute).
void bodiesOfAMoment(benchmark::State& state, std::int32_t height) {
    const QtTextRenderer text;
    const SkyPainter painter(builtInCatalogue(), height, "ja", text);
    painter.overlay();
    UnixSeconds moment = 1767225600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(painter.bodies(moment += 60).bodies.data());
    }
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("bodies_of_a_moment/2160", bodiesOfAMoment, 2160)
        ->Unit(benchmark::kMicrosecond);
    for (const bool bodies : {false, true}) {
        const std::string with = bodies ? "/bodies" : "/timeless";
        benchmark::RegisterBenchmark(("constellation_sky_turn/768" + with).c_str(),
                                     constellationSky, 768, 3072, bodies)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("constellation_sky_ahead/2160" + with).c_str(),
                                     constellationSky, 2160, 64, bodies)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(("tick/" + screen.name).c_str(), tick, screen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("client_tick/" + screen.name).c_str(), clientTick, screen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("memcpy/" + screen.name).c_str(), frameMemcpy, screen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("load_and_prepare/" + screen.name).c_str(), loadAndPrepare,
                                     screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("tick_after_click/" + screen.name).c_str(), tickAfterClick,
                                     screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return true;
}();

}  // namespace
}  // namespace mirenza

// Qt sets the constellation sky's names, without a screen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
