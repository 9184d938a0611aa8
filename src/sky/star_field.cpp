/*
 * Places the catalogue's stars on the sky's pixels once, then adds their light to any range of
 * columns. The constructor drops stars fainter than magnitude 6 or wholly above or below the band,
 * and keeps each one's centre, scaled radius and dimmed colour. addLight then sums into a
 * row-major buffer of columns.count pixels a row. For each star and each of its copies a turn
 * apart, it adds the share of every pixel that its disc covers, and for the brightest stars also a
 * wider glow disc.
 */
#include "sky/star_field.h"

#include <algorithm>
#include <cmath>

namespace mirenza {

namespace {

constexpr double kFaintestMagnitude = 6.0;
// 5 x 5 = 25 samples give each pixel's share in steps of 1/25.
constexpr int kDiscSamples = 5;  // per axis and pixel, for the share of a pixel a disc covers

struct Disc {
    double centreX;
    double centreY;
    double radius;
};

void addDisc(std::vector<Light>& light, ColumnRange columns, std::int32_t height, Disc disc,
             Light colour) {
    // Columns are clipped to the range and rows to the band. x stays in turn coordinates until the
    // buffer is indexed, where it is shifted by columns.first.
    const int left = static_cast<int>(std::floor(disc.centreX - disc.radius));
    const int right = static_cast<int>(std::floor(disc.centreX + disc.radius));
    const int top = std::max(0, static_cast<int>(std::floor(disc.centreY - disc.radius)));
    const int bottom =
        std::min(height - 1, static_cast<int>(std::floor(disc.centreY + disc.radius)));
    const int firstX = std::max(columns.first, left);
    const int lastX = std::min(columns.end() - 1, right);
    const double radiusSquared = disc.radius * disc.radius;
    for (int y = top; y <= bottom; ++y) {
        Light* const row = light.data() + static_cast<std::size_t>(y) * columns.count;
        for (int x = firstX; x <= lastX; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kDiscSamples; ++sy) {
                for (int sx = 0; sx < kDiscSamples; ++sx) {
                    const double dx = x + (sx + 0.5) / kDiscSamples - disc.centreX;
                    const double dy = y + (sy + 0.5) / kDiscSamples - disc.centreY;
                    // Counts the sub-cell centres of the pixel that lie inside the circle.
                    inside += dx * dx + dy * dy <= radiusSquared ? 1 : 0;
                }
            }
            const float share = static_cast<float>(inside) / (kDiscSamples * kDiscSamples);
            Light& pixel = row[x - columns.first];
            pixel.red += share * colour.red;
            pixel.green += share * colour.green;
            pixel.blue += share * colour.blue;
        }
    }
}

}  // namespace

double starRadius(double magnitude) {
    // Example: magnitude 0 gives 0.5 + 0.28 * 6.5 = 2.32, and magnitude 6 gives 0.64. Magnitudes
    // above about 6.14 hit the 0.6 floor, and those below about -0.29 hit the 2.4 cap.
    return std::clamp(0.5 + 0.28 * (6.5 - magnitude), 0.6, 2.4);
}

// The peak runs from 0.5 at magnitude 6 up to 1.0 at magnitude 2 and brighter; only stars brighter
// than 1.5 glow.
StarLight starLight(double magnitude) {
    // Faint stars are dim dots, the brighter ones full discs with a faint glow around.
    return {
        starRadius(magnitude),
        static_cast<float>(std::clamp(0.5 + 0.125 * (kFaintestMagnitude - magnitude), 0.5, 1.0)),
        magnitude < 1.5};
}

StarField::StarField(const std::vector<CatalogueStar>& stars, const SkyProjection& projection)
    : width_(projection.width()), height_(projection.height()) {
    for (const CatalogueStar& star : stars) {
        if (star.magnitude > kFaintestMagnitude) {
            continue;
        }
        const SkyPixel at = projection.toImage(star.at);
        const StarLight look = starLight(star.magnitude);
        const double radius = look.radius * projection.scale();
        // Only rows are tested here, because x wraps and any column range may need the star.
        if (at.y + radius < 0 || at.y - radius > height_) {
            continue;
        }
        const float peak = look.peak;
        stars_.push_back(
            {at, radius,
             Light{star.colour.red * peak, star.colour.green * peak, star.colour.blue * peak},
             look.glows});
    }
}

void StarField::addLight(std::vector<Light>& light, ColumnRange columns) const {
    for (const PlacedStar& star : stars_) {
        const Light& colour = star.colour;
        // The glow has twice the radius and 0.12 of the colour and is added on top of the full
        // disc, so the disc's own pixels get both.
        const Light glow{colour.red * 0.12f, colour.green * 0.12f, colour.blue * 0.12f};
        const double reach = star.glows ? star.radius * 2.0 : star.radius;
        // Copies one turn to the left and right let a range near the join pick up a star from the
        // far side. Example: at width 3072, a star at x 3071 with radius 2 also lights column 0
        // through its copy at -1.
        for (const int shift : {-width_, 0, width_}) {
            const double x = star.at.x + shift;
            // Skips a copy whose reach misses the columns first to end - 1 entirely.
            if (x + reach < columns.first || x - reach >= columns.end()) {
                continue;
            }
            addDisc(light, columns, height_, {x, star.at.y, star.radius}, colour);
            if (star.glows) {
                addDisc(light, columns, height_, {x, star.at.y, star.radius * 2.0}, glow);
            }
        }
    }
}

}  // namespace mirenza
