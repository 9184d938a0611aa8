#include "display/saucer_behaviour.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kFullSize = 120;  // growing stops at the first size above 119
constexpr std::int32_t kEdgeMargin = 100;

struct Signs {
    bool negateX;
    bool negateY;
};

// The first test that holds decides. Edges come first, on the position before this tick's
// move; otherwise the random number that already decided the state picks one of four bands.
// Past the top or the left edge the roaming and the hidden saucer turn differently; hidden is
// the state the tick began in, since that same number may just have changed it.
Signs directionFor(const SaucerState& saucer, bool hidden, std::int32_t screenWidth,
                   std::int32_t screenHeight, std::int32_t band) {
    if (saucer.y > checkedSub(screenHeight, kEdgeMargin) ||
        saucer.x > checkedSub(screenWidth, kEdgeMargin)) {
        return {true, true};
    }
    if (saucer.y < 0) {
        return {!hidden, false};
    }
    if (saucer.x < 0) {
        return {false, !hidden};
    }
    if (band > 750) {
        return {true, true};
    }
    if (band > 500) {
        return {true, false};
    }
    if (band > 250) {
        return {false, true};
    }
    return {false, false};
}

void move(SaucerState& saucer, bool hidden, std::int32_t dx, std::int32_t dy,
          std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t band) {
    const Signs signs = directionFor(saucer, hidden, screenWidth, screenHeight, band);
    if (signs.negateX) {
        dx = checkedNeg(dx);
    }
    if (signs.negateY) {
        dy = checkedNeg(dy);
    }
    saucer.x = checkedAdd(saucer.x, dx);
    saucer.y = checkedAdd(saucer.y, dy);
}

void resize(SaucerState& saucer, std::int32_t step) {
    saucer.height = checkedAdd(saucer.height, step);
    saucer.width = checkedAdd(saucer.width, step);
}

}  // namespace

void stepSaucer(SaucerState& saucer, std::int32_t appearThreshold, std::int32_t screenWidth,
                std::int32_t screenHeight, RandomGenerator& random) {
    random.reseedFromClock();
    if (saucer.frame > 3) {
        saucer.frame = 0;
    }
    switch (saucer.phase) {
        case SaucerPhase::Growing:
            resize(saucer, kSaucerSizeStep);
            if (saucer.height >= kFullSize) {
                saucer.phase = SaucerPhase::Roaming;
            }
            break;
        case SaucerPhase::Roaming: {
            const std::int32_t dx = randomUpTo(random, 50);
            const std::int32_t dy = randomUpTo(random, 50);
            const std::int32_t r = randomUpTo(random, 1000);
            if (r <= 5) {
                saucer.phase = SaucerPhase::Shrinking;
            }
            // Large sideways draws stand still, so the roaming saucer moves mostly up and down.
            if (dx < 30) {
                move(saucer, false, dx, dy, screenWidth, screenHeight, r);
            }
            break;
        }
        case SaucerPhase::Shrinking:
            resize(saucer, -kSaucerSizeStep);
            if (saucer.height <= 0) {
                saucer.phase = SaucerPhase::Hidden;
            }
            break;
        case SaucerPhase::Hidden: {
            const std::int32_t dx = randomUpTo(random, 5);
            const std::int32_t dy = randomUpTo(random, 5);
            const std::int32_t h = randomUpTo(random, 1000);
            if (h <= appearThreshold) {
                saucer.phase = SaucerPhase::Growing;
            }
            move(saucer, true, dx, dy, screenWidth, screenHeight, h);
            break;
        }
        default:  // off, or a value nothing produces
            break;
    }
}

}  // namespace mirenza
