#pragma once

#include "platform/runtime_services.h"

class QScreen;

namespace mirenza {

// The screen's size in device pixels, given in twips, and its twips per device pixel:
// 1440 twips to the logical inch.
ScreenMetrics metricsOf(const QScreen& screen);

}  // namespace mirenza
