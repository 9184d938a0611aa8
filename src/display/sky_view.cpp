/*
 * Chooses how a display keeps its sky from the view's height, and gives a turn's width as four
 * times that height.
 */
#include "display/sky_view.h"

#include "display/scaled_sky.h"
#include "display/sky_ring.h"
#include "platform/checked_math.h"
#include "sky/sky_projection.h"

namespace mirenza {

std::int32_t skyTurnWidth(std::int32_t screenHeight) {
    return checkedMul(4, screenHeight);
}

std::unique_ptr<SkyView> makeSkyView(const SkySource& source, ShownColumns shown,
                                     std::int32_t viewHeight) {
    // Up to kDesignHeight the whole turn is scaled once; taller views keep a ring.
    if (viewHeight <= kDesignHeight) {
        return std::make_unique<ScaledSky>(source, viewHeight);
    }
    return std::make_unique<SkyRing>(source, shown, viewHeight);
}

}  // namespace mirenza
