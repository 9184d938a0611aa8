#pragma once

#include <QPainter>

#include "skygen/catalogue.h"
#include "skygen/sky_projection.h"

namespace mirenza::skygen {

// Thin dark-red lines joining the stars of each constellation, stopping short of the stars
// so that these stay as they are.
void drawFigures(QPainter& painter, const Catalogue& catalogue, const SkyProjection& projection);

// Constellation names in blue, bright stars' names in yellow beside them, Messier objects in
// green with a small ring; a name that would cover another is left out (constellation names
// always get a place). Text near the join is drawn on both sides of it.
void drawNames(QPainter& painter, const Catalogue& catalogue, const SkyProjection& projection);

}  // namespace mirenza::skygen
