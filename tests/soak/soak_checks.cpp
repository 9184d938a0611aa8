#include "soak/soak_checks.h"

#include <algorithm>

#include "display/display_state.h"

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

const char* nameOf(SaucerPhase phase) {
    switch (phase) {
        case SaucerPhase::Off:
            return "off";
        case SaucerPhase::Hidden:
            return "hidden";
        case SaucerPhase::Growing:
            return "growing";
        case SaucerPhase::Roaming:
            return "roaming";
        case SaucerPhase::Shrinking:
            return "shrinking";
    }
    return "unknown";
}

bool inCycle(SaucerPhase phase) {
    return phase == SaucerPhase::Hidden || phase == SaucerPhase::Growing ||
           phase == SaucerPhase::Roaming || phase == SaucerPhase::Shrinking;
}

// The cycle the saucer goes round: hidden, growing, roaming, shrinking, hidden again.
SaucerPhase nextPhase(SaucerPhase phase) {
    switch (phase) {
        case SaucerPhase::Hidden:
            return SaucerPhase::Growing;
        case SaucerPhase::Growing:
            return SaucerPhase::Roaming;
        case SaucerPhase::Roaming:
            return SaucerPhase::Shrinking;
        default:
            return SaucerPhase::Hidden;
    }
}

// How much a tick that began in this phase changes the saucer's size.
std::int32_t sizeChangeFrom(SaucerPhase phase) {
    switch (phase) {
        case SaucerPhase::Growing:
            return kSizeStep;
        case SaucerPhase::Shrinking:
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
    return "tick " + std::to_string(view.tick) + ": scrollOffset " +
           std::to_string(b.scrollOffset) + ", showConstellations " +
           (b.showConstellations ? "true" : "false") + "; saucer x " + std::to_string(s.x) +
           ", y " + std::to_string(s.y) + ", width " + std::to_string(s.width) + ", height " +
           std::to_string(s.height) + ", frame " + std::to_string(s.frame) + " (drawn " +
           std::to_string(view.drawnFrame) + "), phase " + nameOf(s.phase);
}

bool saucerOnScreen(const SaucerState& saucer, std::int32_t screenWidth,
                    std::int32_t screenHeight) {
    return axisOnScreen(saucer.x, saucer.width, screenWidth) &&
           axisOnScreen(saucer.y, saucer.height, screenHeight);
}

TickChecker::TickChecker(std::int32_t screenWidth, std::int32_t screenHeight)
    : height_(screenHeight), course_(screenWidth, screenHeight) {
    previous_.width = kStartSize;
    previous_.height = kStartSize;
    previous_.phase = SaucerPhase::Hidden;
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
    // The panorama, 3072 x 768, scaled by the screen's height: its full turn is 4 heights wide.
    const std::int64_t turn = 4 * std::int64_t{height_};
    if (b.scrollOffset < 0 || b.scrollOffset >= turn) {
        return failure(view, "scrollOffset outside 0 to the sky's turn");
    }
    if (b.scrollOffset != view.tick % turn) {
        return failure(view, "the view is not where one pixel a tick puts it");
    }
    return std::nullopt;
}

std::optional<std::string> TickChecker::checkSaucer(const TickView& view) const {
    const SaucerState& s = view.saucer;
    if (s.width != s.height) {
        return failure(view, "the saucer's width differs from its height");
    }
    if (!sizeInCycle(s.width)) {
        return failure(view, "a size the saucer's size cycle cannot reach");
    }
    if (view.drawnFrame < 0 || view.drawnFrame > 3) {
        return failure(view, "the saucer was drawn with a sprite frame outside 0 to 3");
    }
    if (!inCycle(s.phase)) {
        return failure(view, "the saucer's phase left the cycle although the saucer is on");
    }
    if (view.tick % kCourseTicks == 0) {
        // The course starts over with the saucer as the set-up leaves it, after an end that left
        // it hidden.
        if (previous_.phase != SaucerPhase::Hidden) {
            return failure(
                view, std::string("the course ended with the saucer ") + nameOf(previous_.phase));
        }
        if (s.phase != SaucerPhase::Hidden || s.width != kStartSize) {
            return failure(view, "the next course began otherwise than the set-up begins it");
        }
        return std::nullopt;
    }
    if (s.phase != previous_.phase && s.phase != nextPhase(previous_.phase)) {
        return failure(view,
                       std::string("the saucer's phase skipped from ") + nameOf(previous_.phase));
    }
    if (s.width != previous_.width + sizeChangeFrom(previous_.phase)) {
        return failure(view, std::string("the size changed by other than the step of ") +
                                 nameOf(previous_.phase));
    }
    return std::nullopt;
}

std::optional<std::string> TickChecker::trackOffScreen(const TickView& view) {
    const bool onScreen = saucerOnScreen(view.saucer, course_.width(), course_.height());
    if (onScreen) {
        offScreen_ = 0;
        if (previous_.phase == SaucerPhase::Hidden && view.saucer.phase == SaucerPhase::Growing) {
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
