#pragma once

#include <cstdint>

#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"

namespace mirenza::fixtures {

// The display with the program's own pictures on a headless screen, loaded and showing its
// first frame. The clock moves on by the timer's 100 ms per tick, so a run depends on its seed
// alone.
struct RealDisplay {
    RealDisplay(std::int32_t width, std::int32_t height, std::int32_t appearRate,
                std::uint64_t seed)
        : runtime(width, height),
          random(seed),
          display(runtime.services(random, pictures, sky.source()), appearRate) {
        display.load();
        display.prepareBackdrop();
    }

    void tick() { display.tick(); }

    const BuiltInPictures pictures;
    // The Japanese sky, as the saver was first made.
    const ProgramSky sky{"ja"};
    HeadlessRuntime runtime;
    SkyRandom random;
    SaverDisplay display;
};

}  // namespace mirenza::fixtures
