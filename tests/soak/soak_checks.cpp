#include "soak/soak_checks.h"

#include <algorithm>

namespace mirenza::soak {

namespace {

// initSaucer hides the saucer at size 5; growing adds 10 up to the first size of 120 or more,
// 125, and shrinking takes 10 off down to the first size of 0 or less, -5; growing from 5 or
// -5 again adds 10. Every size is therefore 5 more than a multiple of 10, from -5 to 125.
constexpr std::int32_t kSmallestSize = -5;
constexpr std::int32_t kLargestSize = 125;
constexpr std::int32_t kSizeStep = 10;
constexpr std::int32_t kStartSize = 5;

bool sizeInCycle(std::int32_t size) {
    return size >= kSmallestSize && size <= kLargestSize && (size - kSmallestSize) % kSizeStep == 0;
}

// The cycle the saucer goes round: hidden, growing, roaming, shrinking, hidden again.
std::int32_t nextState(std::int32_t state) {
    return state == kHidden ? std::int32_t{kGrowing} : state + 1;
}

// How much a tick that began in this state changes the saucer's size.
std::int32_t sizeChangeFrom(std::int32_t state) {
    switch (state) {
        case kGrowing:
            return kSizeStep;
        case kShrinking:
            return -kSizeStep;
        default:
            return 0;
    }
}

// The half-open range of pixels that a drawing of this extent at pos covers along one axis
// overlaps [0, limit).
bool axisOnScreen(std::int32_t pos, std::int32_t extent, std::int32_t limit) {
    const std::int64_t from = extent >= 0 ? std::int64_t{pos} : std::int64_t{pos} + extent;
    const std::int64_t to = extent >= 0 ? std::int64_t{pos} + extent : std::int64_t{pos};
    return from < to && to > 0 && from < limit;
}

std::optional<std::string> failure(const TickView& view, const std::string& rule) {
    return rule + " at " + describe(view);
}

// The mean length of one round of the cycle at the highest appearance rate, in ticks. Hidden,
// each tick appears when random(1000) <= 16: probability 16.5/1000, 61 ticks on average.
// Roaming, each tick starts shrinking when random(1000) <= 5: probability 5.5/1000, 182 ticks
// on average. Growing and shrinking take 13 ticks each.
constexpr std::int64_t kMeanCycleTicks = 61 + 13 + 182 + 13;

}  // namespace

std::string describe(const TickView& view) {
    const BackdropState& b = view.backdrop;
    const SaucerState& s = view.saucer;
    return "tick " + std::to_string(view.tick) + ": scrollTick " + std::to_string(b.scrollTick) +
           ", scrollOffset " + std::to_string(b.scrollOffset) + ", panoramaPhase " +
           std::to_string(b.panoramaPhase) + ", showConstellations " +
           std::to_string(b.showConstellations) + ", catX " + std::to_string(s.catX) + ", catY " +
           std::to_string(s.catY) + ", catWidth " + std::to_string(s.catWidth) + ", catHeight " +
           std::to_string(s.catHeight) + ", catFrame " + std::to_string(s.catFrame) + " (drawn " +
           std::to_string(view.drawnFrame) + "), catState " + std::to_string(s.catState);
}

bool saucerOnScreen(const SaucerState& saucer, std::int32_t screenWidthPx,
                    std::int32_t screenHeightPx) {
    return axisOnScreen(saucer.catX, saucer.catWidth, screenWidthPx) &&
           axisOnScreen(saucer.catY, saucer.catHeight, screenHeightPx);
}

TickChecker::TickChecker(std::int32_t screenWidthPx, std::int32_t screenHeightPx)
    : screenWidthPx_(screenWidthPx), screenHeightPx_(screenHeightPx) {
    previous_.catWidth = kStartSize;
    previous_.catHeight = kStartSize;
    previous_.catState = kHidden;
}

std::optional<std::string> TickChecker::check(const TickView& view) {
    auto broken = checkBackdrop(view);
    if (!broken) {
        broken = checkSaucer(view);
    }
    if (!broken) {
        broken = trackOffScreen(view);
    }
    previous_ = view.saucer;
    return broken;
}

std::optional<std::string> TickChecker::finish(std::int64_t ticks) const {
    // A quarter of the expected count: far enough below it that a sound run never falls short,
    // while a saucer that stops appearing, or appears only off the screen, does.
    const std::int64_t least = ticks / (4 * kMeanCycleTicks);
    if (appearances_ < least) {
        return "the saucer appeared on the screen " + std::to_string(appearances_) + " times in " +
               std::to_string(ticks) + " ticks, fewer than " + std::to_string(least);
    }
    return std::nullopt;
}

std::optional<std::string> TickChecker::checkBackdrop(const TickView& view) const {
    const BackdropState& b = view.backdrop;
    if (b.scrollTick != 0) {
        return failure(view, "scrollTick is not 0 between frames");
    }
    if (b.scrollOffset < 0 || b.scrollOffset >= screenWidthPx_) {
        return failure(view, "scrollOffset outside 0 to the screen width");
    }
    if (b.panoramaPhase < 1 || b.panoramaPhase > 3) {
        return failure(view, "panoramaPhase outside 1 to 3");
    }
    // One pixel a tick, and the next phase every screen width.
    const std::int64_t turns = view.tick / screenWidthPx_;
    if (b.scrollOffset != view.tick % screenWidthPx_ || b.panoramaPhase != 1 + turns % 3) {
        return failure(view, "the view is not where one pixel a tick puts it");
    }
    return std::nullopt;
}

std::optional<std::string> TickChecker::checkSaucer(const TickView& view) const {
    const SaucerState& s = view.saucer;
    if (s.catWidth != s.catHeight) {
        return failure(view, "catWidth differs from catHeight");
    }
    if (!sizeInCycle(s.catWidth)) {
        return failure(view, "a size the saucer's size cycle cannot reach");
    }
    if (view.drawnFrame < 0 || view.drawnFrame > 3) {
        return failure(view, "the saucer was drawn with a catFrame outside 0 to 3");
    }
    if (s.catState < kGrowing || s.catState > kHidden) {
        return failure(view, "catState outside 1 to 4 although the saucer is on");
    }
    if (s.catState != previous_.catState && s.catState != nextState(previous_.catState)) {
        return failure(view, "catState skipped from " + std::to_string(previous_.catState));
    }
    if (s.catWidth != previous_.catWidth + sizeChangeFrom(previous_.catState)) {
        return failure(view, "the size changed by other than the step of catState " +
                                 std::to_string(previous_.catState));
    }
    return std::nullopt;
}

std::optional<std::string> TickChecker::trackOffScreen(const TickView& view) {
    const bool onScreen = saucerOnScreen(view.saucer, screenWidthPx_, screenHeightPx_);
    if (onScreen) {
        offScreen_ = 0;
        if (previous_.catState == kHidden && view.saucer.catState == kGrowing) {
            ++appearances_;
        }
        return std::nullopt;
    }
    ++offScreen_;
    longestOffScreen_ = std::max(longestOffScreen_, offScreen_);
    if (offScreen_ > kOffScreenLimit) {
        return failure(view, "the saucer has been off the screen for " +
                                 std::to_string(offScreen_) + " ticks");
    }
    return std::nullopt;
}

}  // namespace mirenza::soak
