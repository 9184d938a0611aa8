/*
 * Draws one solar-system body onto a surface by sampling each pixel near its centre on a 5-by-5
 * grid. eachPixel walks the square around the centre, clipped to the target, and passes each
 * sample's offset to a counting step. It then hands each pixel to a finishing step, which turns
 * the counts into colour and must reset them. A planet adds light by a screen blend, counting its
 * disc fully and its optional glow faintly. The Moon mixes a lit and a dark colour by how many
 * samples face the sun, then covers the sky by the disc's share of the pixel.
 */
#include "sky/body_raster.h"

#include <algorithm>
#include <cmath>

#include "sky/overlay_raster.h"

namespace mirenza {

namespace {

// 25 samples a pixel, so a count out of 25 is the share of the pixel covered.
constexpr int kSamples = 5;  // per axis and pixel, as for the stars
// A sample inside the glow's circle adds 0.12 of a disc sample's light.
constexpr float kGlow = 0.12f;

// Calls sample(dx, dy) for each sample point of each pixel of the target within `reach` of
// the centre, dx and dy from the centre, then done(row pixel).
template <typename Sample, typename Done>
void eachPixel(Surface& target, SkyPixel centre, double reach, Sample sample, Done done) {
    // The square is floored and clamped to the target, so a body off an edge draws only what
    // shows; one wholly off leaves first above last and the loops do nothing.
    const int firstX = std::max(0, static_cast<int>(std::floor(centre.x - reach)));
    const int lastX = std::min(target.width() - 1, static_cast<int>(std::floor(centre.x + reach)));
    const int firstY = std::max(0, static_cast<int>(std::floor(centre.y - reach)));
    const int lastY = std::min(target.height() - 1, static_cast<int>(std::floor(centre.y + reach)));
    for (int y = firstY; y <= lastY; ++y) {
        std::uint32_t* const row = target.row(y);
        for (int x = firstX; x <= lastX; ++x) {
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middles of the fifth-pixel cells, 0.1, 0.3, 0.5, 0.7 and
                    // 0.9 past the pixel's corner, measured from the body's centre.
                    sample(x + (sx + 0.5) / kSamples - centre.x,
                           y + (sy + 0.5) / kSamples - centre.y);
                }
            }
            // Runs once per pixel after all its samples.
            done(row[x]);
        }
    }
}

// A screen blend: each channel moves from the pixel's value towards 255 by the light, capped at 1,
// so it can only brighten. For example, ground 100 and light 0.5 give 100 + 155 × 0.5 = 177.5,
// rounded to 178.
std::uint32_t screened(std::uint32_t under, float red, float green, float blue) {
    auto channel = [under](int shift, float light) {
        const float ground = static_cast<float>((under >> shift) & 0xFF);
        const float lit = ground + (255 - ground) * std::min(light, 1.0f);
        return static_cast<std::uint32_t>(std::lround(std::clamp(lit, 0.0f, 255.0f))) << shift;
    };
    return channel(16, red) | channel(8, green) | channel(0, blue);
}

void drawPlanet(Surface& target, const PlacedBody& body, SkyPixel centre) {
    // The glow reaches twice the radius. Its count includes the disc's own samples, since both
    // tests are made on every sample.
    const double reach = body.glows ? 2 * body.radius : body.radius;
    const double inner = body.radius * body.radius;
    const double outer = reach * reach;
    int inDisc = 0;
    int inGlow = 0;
    eachPixel(
        target, centre, reach,
        [&](double dx, double dy) {
            const double squared = dx * dx + dy * dy;
            inDisc += squared <= inner;
            inGlow += body.glows && squared <= outer;
        },
        [&](std::uint32_t& pixel) {
            constexpr float kAll = kSamples * kSamples;
            // A pixel wholly inside a glowing disc gives (25 + 0.12 × 25) / 25 = 1.12; screened
            // caps each channel's share at 1.
            const float light = (inDisc + kGlow * inGlow) / kAll;
            if (light > 0) {
                pixel = screened(pixel, body.red * light, body.green * light, body.blue * light);
            }
            // The counters are shared by all pixels, so they are cleared for the next one.
            inDisc = inGlow = 0;
        });
}

void drawMoon(Surface& target, const PlacedBody& body, SkyPixel centre) {
    const double squaredRadius = body.radius * body.radius;
    int lit = 0;
    int dark = 0;
    eachPixel(
        target, centre, body.radius,
        [&](double dx, double dy) {
            const double squared = dx * dx + dy * dy;
            if (squared > squaredRadius) {
                return;
            }
            // The point of the sphere seen there, and whether the sun shines on it.
            const double depth = std::sqrt(squaredRadius - squared);
            // The sphere's surface point is (dx, dy, depth); its product with the sunward
            // direction is positive where sunlight falls. Only the sign is used, so sunward's
            // length does not matter.
            const double facing =
                dx * body.sunward.x + dy * body.sunward.y + depth * body.sunward.z;
            (facing > 0 ? lit : dark) += 1;
        },
        [&](std::uint32_t& pixel) {
            constexpr double kAll = kSamples * kSamples;
            if (lit + dark > 0) {
                // For example, 20 samples inside with 15 lit give a face three quarters of the way
                // to the lit colour. That face covers 20 / 25 of the pixel, so the dark part hides
                // the sky behind it.
                const std::uint32_t face =
                    mixColour(kMoonDarkColour, kMoonLitColour, lit / double(lit + dark));
                pixel = mixColour(pixel, face, (lit + dark) / kAll);
            }
            lit = dark = 0;
        });
}

}  // namespace

void drawBody(Surface& target, const PlacedBody& body, double shift) {
    // The shift moves only along the rows.
    const SkyPixel centre{body.at.x + shift, body.at.y};
    if (body.body == SolarSystemBody::Moon) {
        drawMoon(target, body, centre);
    } else {
        drawPlanet(target, body, centre);
    }
}

}  // namespace mirenza
