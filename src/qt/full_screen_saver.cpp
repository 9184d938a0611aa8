/*
 * Runs one saver display over several screens or inside a screen locker's window. It keeps a
 * SaverWindow per screen and a MonitorCover per covered screen, gives the display each window's
 * presenter with its place, and drives it from a single-shot precise timer that show first starts
 * and each timeout restarts. The follow methods reshape that same display, so sky, saucer and
 * clock carry on.
 */
#include "qt/full_screen_saver.h"

#include <QScreen>
#include <QSize>
#include <algorithm>

#include "platform/random_source.h"
#include "qt/heap_trim.h"
#include "qt/screen_metrics.h"

namespace mirenza {

namespace {

QSize sizeOf(const Rect& place) {
    return {place.width, place.height};
}

}  // namespace

FullScreenSaver::FullScreenSaver(const SaverOutside& outside, const std::vector<QScreen*>& screens,
                                 bool marksRun, const std::vector<QScreen*>& covered)
    : screens_(screens),
      coveredScreens_(covered),
      marksRun_(marksRun),
      clock_(outside.clock),
      start_{clock_(), clock_()},
      random_(start_.seed) {
    // The windows must exist first: makeDisplay reads their presenters through monitorFrames.
    makeDisplay(outside, {}, fitWindowsToScreens());
}

std::vector<Rect> FullScreenSaver::fitWindowsToScreens() {
    // The windows differ only in the first one's caption: those there already serve the first
    // screens, whichever they covered before.
    windows_.resize(std::min(windows_.size(), screens_.size()));
    std::vector<Rect> places;
    for (QScreen* screen : screens_) {
        places.push_back(devicePlaceOf(*screen));
        // A window is made only for a place that has none; only the very first one made is
        // captioned, and only with marksRun_.
        if (windows_.size() < places.size()) {
            windows_.push_back(std::make_unique<SaverWindow>(*this, sizeOf(places.back()),
                                                             marksRun_ && windows_.empty()));
        } else {
            windows_[places.size() - 1]->followMonitor(sizeOf(places.back()));
        }
    }
    // Covers hold no screen of their own here; showOverScreens pairs each with its covered screen
    // by index.
    covers_.resize(std::min(covers_.size(), coveredScreens_.size()));
    while (covers_.size() < coveredScreens_.size()) {
        covers_.push_back(std::make_unique<MonitorCover>(*this));
    }
    return places;
}

std::vector<MonitorFrame> FullScreenSaver::monitorFrames(const std::vector<Rect>& places) const {
    std::vector<MonitorFrame> monitors;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Place i goes with window i, so there must be no more places than windows.
        monitors.push_back({places[i], &windows_[i]->presenter()});
    }
    return monitors;
}

void FullScreenSaver::followScreens(const std::vector<QScreen*>& screens,
                                    const std::vector<QScreen*>& covered) {
    screens_ = screens;
    coveredScreens_ = covered;
    const std::vector<Rect> places = fitWindowsToScreens();
    showOverScreens();
    display_->reshape({}, monitorFrames(places));
}

void FullScreenSaver::followHost(const Rect& place, const std::vector<Rect>& virtualScreen) {
    // The host constructor makes a single window, so front is the one that fills the host.
    windows_.front()->followMonitor(sizeOf(place));
    display_->reshape(virtualScreen, monitorFrames({place}));
}

FullScreenSaver::FullScreenSaver(const SaverOutside& outside, std::uint32_t hostWindow,
                                 const Rect& place, const std::vector<Rect>& virtualScreen,
                                 const SkyStart& start)
    : hostWindow_(hostWindow), clock_(outside.clock), start_(start), random_(start.seed) {
    windows_.push_back(std::make_unique<SaverWindow>(*this, sizeOf(place), true));
    makeDisplay(outside, virtualScreen, {place});
}

FullScreenSaver::~FullScreenSaver() = default;

void FullScreenSaver::makeDisplay(const SaverOutside& outside,
                                  const std::vector<Rect>& virtualScreen,
                                  const std::vector<Rect>& places) {
    display_ = std::make_unique<SaverDisplay>(
        SaverServices{virtualScreen, monitorFrames(places), outside.cursor, outside.process,
                      random_, pictures_, outside.sky, start_},
        outside.appearRate);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
}

void FullScreenSaver::show() {
    display_->load();
    // Skipping to the tick already due lets the saver join the sky at the clock's tick rather than
    // replay from the start.
    display_->skipTo(display_->ticksDue(clock_()).tick);
    if (hostWindow_) {
        windows_.front()->showInHost(*hostWindow_);
    } else {
        showOverScreens();
    }
    display_->prepareBackdrop();
    returnFreedHeapToSystem();
    timer_.start(display_->ticksDue(clock_()).millisecondsToNext);
}

void FullScreenSaver::showOverScreens() {
    for (std::size_t i = 0; i < covers_.size(); ++i) {
        covers_[i]->showOverScreen(coveredScreens_[i]);
    }
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        windows_[i]->showOverScreen(screens_[i], marksRun_ && i == 0);
    }
}

void FullScreenSaver::onTimer() {
    display_->tickTo(display_->ticksDue(clock_()).tick);
    // Each wait is the clock's time left to the next tick, not a fixed period, so timeouts that
    // fire late do not pile up delay.
    timer_.start(display_->ticksDue(clock_()).millisecondsToNext);
}

}  // namespace mirenza
