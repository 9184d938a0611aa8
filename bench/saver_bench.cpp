// The cost of one frame of the full-screen display against the floor of copying a frame's
// bytes, what the display keeps in memory, and what setting it up costs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "headless/headless_runtime.h"
#include "platform/random_source.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"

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

struct ScreenSize {
    std::int32_t width, height;
};

constexpr ScreenSize kSizes[] = {{1024, 768}, {1920, 1080}, {3840, 2160}, {5760, 1080}};

constexpr double kMiB = 1024.0 * 1024.0;

std::string sizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The display on a headless screen of the given size, with the program's pictures and the
// highest rate, showing its first frame.
struct ShownDisplay {
    explicit ShownDisplay(ScreenSize size)
        : runtime(size.width, size.height),
          display(runtime.services(random, pictures, sky.source()), 80) {
        display.load();
        display.prepareBackdrop();
    }

    HeadlessRuntime runtime;
    RandomSource random;
    const BuiltInPictures pictures;
    const ProgramSky sky{"ja"};
    SaverDisplay display;
};

// One whole tick: the saucer's step and the frame's composition in the screen's memory. The
// highest rate makes the saucer show, roaming at full size, so drawing it is part of the cost:
// two stretches of its cell up to 768 rows, its largest size blended over the sky above them.
// Alongside, what the display keeps for the run (the sky and the saucer's pictures) and the
// frame it draws into, in MiB.
void tick(benchmark::State& state, ScreenSize size) {
    ShownDisplay shown(size);
    SaverDisplay& display = shown.display;
    while (display.saucer().phase != SaucerPhase::Roaming) {
        display.tick();
    }
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        display.tick();
        benchmark::DoNotOptimize(display.frame().data());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.counters["display_MiB"] = static_cast<double>(display.bytesHeld()) / kMiB;
    state.counters["frame_MiB"] = static_cast<double>(size.width) * size.height * 4 / kMiB;
    state.SetBytesProcessed(state.iterations() * size.width * size.height * 4);
}

// The floor: one plain copy of a frame's bytes.
void frameMemcpy(benchmark::State& state, ScreenSize size) {
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * 4;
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
void loadAndPrepare(benchmark::State& state, ScreenSize size) {
    const BuiltInPictures pictures;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessRuntime runtime(size.width, size.height);
        RandomSource random;
        state.ResumeTiming();

        const ProgramSky sky("ja");
        SaverDisplay display(runtime.services(random, pictures, sky.source()), 80);
        display.load();
        display.prepareBackdrop();
        benchmark::DoNotOptimize(display.frame().data());
    }
}

// The tick after a click: the other sky drawn for what shows, then the frame.
void tickAfterClick(benchmark::State& state, ScreenSize size) {
    ShownDisplay shown(size);
    SaverDisplay& display = shown.display;
    for (auto _ : state) {
        display.click();
        display.tick();
        benchmark::DoNotOptimize(display.frame().data());
    }
}

const bool kRegistered = [] {
    for (const ScreenSize& size : kSizes) {
        benchmark::RegisterBenchmark(("tick/" + sizeName(size)).c_str(), tick, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("memcpy/" + sizeName(size)).c_str(), frameMemcpy, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("load_and_prepare/" + sizeName(size)).c_str(), loadAndPrepare,
                                     size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("tick_after_click/" + sizeName(size)).c_str(), tickAfterClick,
                                     size)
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
