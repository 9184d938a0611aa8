#include "display/click_tracker.h"

#include <gtest/gtest.h>

#include <string>

namespace mirenza {
namespace {

// Runs what the left button did, one letter a step: p press, d double click, r release inside,
// o release outside; gives the number of clicks.
int clicksOf(const std::string& steps) {
    ClickTracker tracker;
    int clicks = 0;
    for (const char step : steps) {
        switch (step) {
            case 'p':
                tracker.leftPressed();
                break;
            case 'd':
                tracker.leftDoubleClicked();
                break;
            default:
                clicks += tracker.leftReleased(step == 'r') ? 1 : 0;
                break;
        }
    }
    return clicks;
}

TEST(ClickTracker, CountsPressAndReleaseInsideOnceEvenForADoubleClick) {
    const struct {
        const char* steps;
        int clicks;
    } kCases[] = {
        {"pr", 1},    // a click
        {"po", 0},    // dragged off the window before letting go
        {"r", 0},     // a release whose press went to another window
        {"prdr", 1},  // a double click swaps the sky once
        {"prpr", 2},  // two clicks too slow to be a double click
        {"prr", 1},   // one press is one click
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(clicksOf(c.steps), c.clicks) << c.steps;
    }
}

}  // namespace
}  // namespace mirenza
