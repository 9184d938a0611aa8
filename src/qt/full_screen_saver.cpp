#include "qt/full_screen_saver.h"

#include <QScreen>
#include <QSize>

#include "qt/heap_trim.h"
#include "qt/screen_metrics.h"

namespace mirenza {

namespace {

QSize sizeOf(const Rect& place) {
    return {place.width, place.height};
}

}  // namespace

FullScreenSaver::FullScreenSaver(const SaverOutside& outside, const std::vector<QScreen*>& screens,
                                 bool marksRun)
    : screens_(screens),
      marksRun_(marksRun),
      random_(tickClockRandom(RandomSource::systemClockNanoseconds())) {
    std::vector<Rect> places;
    for (QScreen* screen : screens) {
        places.push_back(devicePlaceOf(*screen));
        windows_.push_back(std::make_unique<SaverWindow>(*this, sizeOf(places.back()),
                                                         marksRun && windows_.empty()));
    }
    makeDisplay(outside, {}, places);
}

FullScreenSaver::FullScreenSaver(const SaverOutside& outside, std::uint32_t hostWindow,
                                 const Rect& place, const std::vector<Rect>& virtualScreen,
                                 const SkyStart& start)
    : hostWindow_(hostWindow), clock_(start), random_(tickClockRandom(start.seed)) {
    windows_.push_back(std::make_unique<SaverWindow>(*this, sizeOf(place), true));
    makeDisplay(outside, virtualScreen, {place});
}

FullScreenSaver::~FullScreenSaver() = default;

void FullScreenSaver::makeDisplay(const SaverOutside& outside,
                                  const std::vector<Rect>& virtualScreen,
                                  const std::vector<Rect>& places) {
    std::vector<MonitorFrame> monitors;
    for (std::size_t i = 0; i < places.size(); ++i) {
        monitors.push_back({places[i], windows_[i].get()});
    }
    display_ = std::make_unique<SaverDisplay>(
        SaverServices{virtualScreen, std::move(monitors), outside.cursor, outside.process, random_,
                      *this, pictures_, outside.sky},
        outside.appearRate);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
}

void FullScreenSaver::show() {
    display_->load();
    if (clock_) {
        display_->skipTo(tickAt(*clock_, RandomSource::systemClockNanoseconds()));
    }
    if (hostWindow_) {
        windows_.front()->showInHost(*hostWindow_);
    } else {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            windows_[i]->showOverScreen(screens_[i], marksRun_ && i == 0);
        }
    }
    display_->prepareBackdrop();
    returnFreedHeapToSystem();
}

void FullScreenSaver::startTicking(int intervalMs) {
    if (!clock_) {
        timer_.start(intervalMs);
        return;
    }
    timer_.setSingleShot(true);
    timer_.start(millisecondsToNextTick(*clock_, RandomSource::systemClockNanoseconds()));
}

void FullScreenSaver::onTimer() {
    if (!clock_) {
        display_->tick();
        return;
    }
    display_->tickTo(tickAt(*clock_, RandomSource::systemClockNanoseconds()));
    timer_.start(millisecondsToNextTick(*clock_, RandomSource::systemClockNanoseconds()));
}

}  // namespace mirenza
