#pragma once

#include "sky/sky_catalogue.h"

namespace mirenza::skygen {

// The colour a star's B-V index gives it, as the eye sees it against a dark sky: mostly white,
// red stars tinted orange-red, hot stars tinted blue. Each channel is 0 to 1, the largest is 1.
StarColour starColour(double colourIndex);

}  // namespace mirenza::skygen
