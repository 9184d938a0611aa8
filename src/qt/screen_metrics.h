#pragma once

#include "platform/rect.h"
#include "platform/runtime_services.h"

class QScreen;

namespace mirenza {

// The screen's place in the virtual screen, in device pixels: Qt gives it in its own units,
// which differ from pixels under a scale factor.
Rect devicePlaceOf(const QScreen& screen);

// The screen's size in device pixels and its logical dots per inch.
ScreenMetrics metricsOf(const QScreen& screen);

}  // namespace mirenza
