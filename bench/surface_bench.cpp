#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/surface.h"

namespace mirenza {
namespace {

constexpr std::int32_t kScreenWidth = 1920;
constexpr std::int32_t kScreenHeight = 1080;

// Each frame copies the visible part of a sky twice as wide as the screen.
void BM_BitBltSrcCopyFullFrame(benchmark::State& state) {
    const Surface sky(2 * kScreenWidth, kScreenHeight, 0x000040);
    Surface frame(kScreenWidth, kScreenHeight);
    for (auto _ : state) {
        bitBlt(frame, {0, 0, kScreenWidth, kScreenHeight}, sky, {kScreenWidth / 2, 0},
               RasterOp::SrcCopy);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight *
                            static_cast<std::int64_t>(sizeof(std::uint32_t)));
}
BENCHMARK(BM_BitBltSrcCopyFullFrame);

// The saucer is one 120x120 cell of a sprite sheet, drawn transparently (mask pass, then
// picture pass) at the size given by the two arguments; -5 x -5 is the mirrored distant view.
void BM_StretchSaucerCell(benchmark::State& state) {
    const auto size = static_cast<std::int32_t>(state.range(0));
    const Surface masks(240, 120, 0xFFFFFF);
    const Surface pictures(240, 120, 0x808080);
    Surface frame(kScreenWidth, kScreenHeight, 0x000040);
    for (auto _ : state) {
        stretchBlt(frame, {900, 500, size, size}, masks, {120, 0, 120, 120}, RasterOp::SrcErase);
        stretchBlt(frame, {900, 500, size, size}, pictures, {120, 0, 120, 120},
                   RasterOp::SrcInvert);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchSaucerCell)->Arg(125)->Arg(-5);

}  // namespace
}  // namespace mirenza
