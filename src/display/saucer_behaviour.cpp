#include "display/saucer_behaviour.h"

#include "platform/checked_math.h"

namespace mirenza {

namespace {

constexpr std::int32_t kSizeStep = 10;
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
Signs directionFor(const SaucerState& saucer, bool hidden, std::int32_t screenWidthPx,
                   std::int32_t screenHeightPx, std::int32_t band) {
    if (saucer.catY > checkedSub(screenHeightPx, kEdgeMargin) ||
        saucer.catX > checkedSub(screenWidthPx, kEdgeMargin)) {
        return {true, true};
    }
    if (saucer.catY < 0) {
        return {!hidden, false};
    }
    if (saucer.catX < 0) {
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
          std::int32_t screenWidthPx, std::int32_t screenHeightPx, std::int32_t band) {
    const Signs signs = directionFor(saucer, hidden, screenWidthPx, screenHeightPx, band);
    if (signs.negateX) {
        dx = checkedNeg(dx);
    }
    if (signs.negateY) {
        dy = checkedNeg(dy);
    }
    saucer.catX = checkedAdd(saucer.catX, dx);
    saucer.catY = checkedAdd(saucer.catY, dy);
}

void resize(SaucerState& saucer, std::int32_t step) {
    saucer.catHeight = checkedAdd(saucer.catHeight, step);
    saucer.catWidth = checkedAdd(saucer.catWidth, step);
}

}  // namespace

void stepSaucer(SaucerState& saucer, std::int32_t appearThreshold, std::int32_t screenWidthPx,
                std::int32_t screenHeightPx, RandomGenerator& random) {
    random.reseedFromClock();
    if (saucer.catFrame > 3) {
        saucer.catFrame = 0;
    }
    switch (saucer.catState) {
        case kGrowing:
            resize(saucer, kSizeStep);
            if (saucer.catHeight >= kFullSize) {
                saucer.catState = kRoaming;
            }
            break;
        case kRoaming: {
            const std::int32_t dx = randomUpTo(random, 50);
            const std::int32_t dy = randomUpTo(random, 50);
            const std::int32_t r = randomUpTo(random, 1000);
            if (r <= 5) {
                saucer.catState = kShrinking;
            }
            // Large sideways draws stand still, so the roaming saucer moves mostly up and down.
            if (dx < 30) {
                move(saucer, false, dx, dy, screenWidthPx, screenHeightPx, r);
            }
            break;
        }
        case kShrinking:
            resize(saucer, -kSizeStep);
            if (saucer.catHeight <= 0) {
                saucer.catState = kHidden;
            }
            break;
        case kHidden: {
            const std::int32_t dx = randomUpTo(random, 5);
            const std::int32_t dy = randomUpTo(random, 5);
            const std::int32_t h = randomUpTo(random, 1000);
            if (h <= appearThreshold) {
                saucer.catState = kGrowing;
            }
            move(saucer, true, dx, dy, screenWidthPx, screenHeightPx, h);
            break;
        }
        default:  // off, or a value nothing produces
            break;
    }
}

}  // namespace mirenza
