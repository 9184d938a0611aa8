// The cost of one frame of the full-screen display against the floor of copying a frame's
// bytes, and what setting the display up costs in time and memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "headless/headless_runtime.h"
#include "platform/pictures.h"
#include "platform/random_source.h"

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

constexpr ScreenSize kSizes[] = {{1024, 768}, {1920, 1080}, {3840, 2160}};

std::string sizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

SaverPictures realPictures() {
    return SaverPictures{loadPicture(Picture::StarSky), loadPicture(Picture::ConstellationSky),
                         loadPicture(Picture::SaucerSheet)};
}

std::size_t heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// One whole tick: the saucer's step, the frame's composition and its presentation. The highest
// rate makes the saucer show, so its two stretches are part of the cost.
void tick(benchmark::State& state, ScreenSize size) {
    HeadlessRuntime runtime(size.width, size.height);
    RandomSource random;
    SaverDisplay display(runtime.services(random), realPictures(), 80);
    display.load();
    display.prepareBackdrop();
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

// The floor of a tick: its two full-frame copies alone, from a phase surface twice the screen's
// width into the frame being composed and from there onto the screen's surface. Where the three
// surfaces no longer fit in the cache, this costs more than twice the memcpy above.
void twoFrameCopies(benchmark::State& state, ScreenSize size) {
    const Surface phase(2 * size.width, size.height, 0x000040);
    Surface composed(size.width, size.height);
    Surface shown(size.width, size.height);
    for (auto _ : state) {
        bitBlt(composed, {0, 0, size.width, size.height}, phase, {1, 0}, RasterOp::SrcCopy);
        bitBlt(shown, {0, 0, size.width, size.height}, composed, {0, 0}, RasterOp::SrcCopy);
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
}

// Setting the display up: the screen size, every surface, and the eight stretches of the skies.
// The pictures are decoded outside the timing; they come from the program's resources either way.
void loadAndPrepare(benchmark::State& state, ScreenSize size) {
    double surfaceBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessRuntime runtime(size.width, size.height);
        RandomSource random;
        SaverPictures pictures = realPictures();
        const std::size_t heapBefore = heapBytesInUse();
        state.ResumeTiming();

        SaverDisplay display(runtime.services(random), std::move(pictures), 80);
        display.load();
        display.prepareBackdrop();

        state.PauseTiming();
        surfaceBytes = static_cast<double>(heapBytesInUse() - heapBefore);
        state.ResumeTiming();
    }
    state.counters["surfaces_MiB"] = surfaceBytes / (1024.0 * 1024.0);
}

const bool kRegistered = [] {
    for (const ScreenSize& size : kSizes) {
        benchmark::RegisterBenchmark(("tick/" + sizeName(size)).c_str(), tick, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("memcpy/" + sizeName(size)).c_str(), frameMemcpy, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("two_frame_copies/" + sizeName(size)).c_str(), twoFrameCopies,
                                     size)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("load_and_prepare/1920x1080", loadAndPrepare,
                                 ScreenSize{1920, 1080})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    return true;
}();

}  // namespace
}  // namespace mirenza
