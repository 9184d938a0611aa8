#include "display/saucer_course.h"

#include "platform/checked_math.h"
#include "sky/sky_projection.h"

namespace mirenza {

SaucerCourse::SaucerCourse(std::int32_t screenWidth, std::int32_t screenHeight)
    : width_(screenWidth), height_(screenHeight), screenHeight_(screenHeight) {
    if (screenHeight > kDesignHeight) {
        width_ = roundToLong(
            checkedDivide(static_cast<double>(screenWidth) * kDesignHeight, screenHeight));
        height_ = kDesignHeight;
    }
}

std::int32_t SaucerCourse::toScreen(std::int32_t onCourse) const {
    if (!enlarged()) {
        return onCourse;
    }
    // The product is exact in a double, so only the division rounds, the same on every system.
    return roundToLong(static_cast<double>(onCourse) * screenHeight_ / height_);
}

}  // namespace mirenza
