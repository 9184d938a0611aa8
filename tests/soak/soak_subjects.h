#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/display_state.h"
#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"
#include "soak/soak_checks.h"

namespace mirenza::soak {

// The highest appearance rate the settings offer: the saucer comes most often.
constexpr std::int32_t kAppearRate = 80;

// A display the soak runs tick by tick.
class SoakSubject {
public:
    virtual ~SoakSubject() = default;
    // One tick. A broken rule that only this way of running can see comes back as a message.
    virtual std::optional<std::string> tick() = 0;
    // What the tick just run left behind.
    virtual TickView view(std::int64_t tick) const = 0;
};

// The real display with the real pictures, drawing every frame.
class DrawnDisplay final : public SoakSubject {
public:
    DrawnDisplay(std::int32_t screenWidth, std::int32_t screenHeight, std::uint64_t seed);

    std::optional<std::string> tick() override;
    TickView view(std::int64_t tick) const override;

private:
    HeadlessRuntime runtime_;
    SkyRandom random_;
    BuiltInPictures pictures_;
    ProgramSky sky_{"ja"};
    SaverDisplay display_;
};

// The display's state alone, for screens too large to draw a million frames of: the same step
// that the display takes every tick before it draws.
class StateOnlySubject final : public SoakSubject {
public:
    StateOnlySubject(std::int32_t screenWidth, std::int32_t screenHeight, std::uint64_t seed)
        : random_(seed), state_(screenWidth, screenHeight, kAppearRate) {}

    std::optional<std::string> tick() override {
        state_.tick(random_);
        return std::nullopt;
    }
    TickView view(std::int64_t tick) const override {
        return TickView{tick, state_.backdrop(), state_.saucer(), state_.drawnFrame()};
    }

private:
    SkyRandom random_;
    DisplayState state_;
};

}  // namespace mirenza::soak
