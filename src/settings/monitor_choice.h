#pragma once

namespace mirenza {

// How the full-screen display uses several monitors.
enum class MonitorChoice {
    // One sky over the bounding rectangle of all monitors, each showing its part.
    Span,
    // Every monitor its own sky at its own height, with its own saucer.
    Each,
    // The primary monitor alone.
    Primary,
};

}  // namespace mirenza
