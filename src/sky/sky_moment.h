#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sky/body_places.h"

namespace mirenza {

// The moment at which the Moon and the planets are drawn, asked whenever the constellation sky
// is drawn. An empty function draws a timeless sky without them.
using SkyMoment = std::function<UnixSeconds()>;

// The system's clock to the minute: the bodies as they are when the sky is drawn. In a minute the
// Moon moves a fifth of a pixel at 2160 rows; savers drawing the same columns at nearly the same
// time draw them alike, and their places are worked out at most once a minute.
SkyMoment systemClockMoment();

// "YYYY-MM-DDTHH:MM:SSZ" (UTC) as a moment; nullopt for any other text or a date that does not
// exist.
std::optional<UnixSeconds> parseUtcMoment(std::string_view text);

// The moment the saver draws the bodies at: the one the environment variable MIRENZA_SKY_DATE
// names, for the whole run, so that tests can compare its frames with rendered ones; the
// system's clock when it is unset or cannot be read.
SkyMoment skyMomentOfEnvironment();

}  // namespace mirenza
