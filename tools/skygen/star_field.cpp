#include "skygen/star_field.h"

#include <algorithm>
#include <cmath>

namespace mirenza::skygen {

namespace {

constexpr double kFaintestMagnitude = 6.0;
constexpr int kDiscSamples = 5;  // per axis and pixel, for the share of a pixel a disc covers

// Relative radiance of a black body at a wavelength in nanometres.
double planck(double wavelength, double temperature) {
    const double metres = wavelength * 1e-9;
    constexpr double kSecondRadiation = 1.4388e-2;  // h c / k in metre kelvin
    return 1.0 / (std::pow(metres, 5) * (std::exp(kSecondRadiation / (metres * temperature)) - 1));
}

// How strongly the colour shows; the rest is white, as faint star colours look to the eye.
constexpr double kTint = 0.6;

void addDisc(std::vector<Light>& light, double centreX, double centreY, double radius,
             Light colour) {
    const int left = static_cast<int>(std::floor(centreX - radius));
    const int right = static_cast<int>(std::floor(centreX + radius));
    const int top = std::max(0, static_cast<int>(std::floor(centreY - radius)));
    const int bottom = std::min(kSkyHeight - 1, static_cast<int>(std::floor(centreY + radius)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = std::max(0, left); x <= std::min(kSkyWidth - 1, right); ++x) {
            int inside = 0;
            for (int sy = 0; sy < kDiscSamples; ++sy) {
                for (int sx = 0; sx < kDiscSamples; ++sx) {
                    const double dx = x + (sx + 0.5) / kDiscSamples - centreX;
                    const double dy = y + (sy + 0.5) / kDiscSamples - centreY;
                    inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
                }
            }
            const float share = static_cast<float>(inside) / (kDiscSamples * kDiscSamples);
            Light& pixel = light[static_cast<std::size_t>(y) * kSkyWidth + x];
            pixel.red += share * colour.red;
            pixel.green += share * colour.green;
            pixel.blue += share * colour.blue;
        }
    }
}

}  // namespace

Light starColour(double colourIndex) {
    // Temperature from B-V, then the black body seen through three bands, balanced so that a
    // 6500 K body is white.
    const double bv = std::clamp(colourIndex, -0.4, 2.0);
    const double temperature = 4600.0 * (1.0 / (0.92 * bv + 1.7) + 1.0 / (0.92 * bv + 0.62));
    const double wavelengths[3] = {610.0, 550.0, 465.0};
    double channel[3];
    for (int i = 0; i < 3; ++i) {
        channel[i] = planck(wavelengths[i], temperature) / planck(wavelengths[i], 6500.0);
    }
    const double brightest = std::max({channel[0], channel[1], channel[2]});
    auto tinted = [brightest](double value) {
        return static_cast<float>(1.0 - kTint * (1.0 - value / brightest));
    };
    return {tinted(channel[0]), tinted(channel[1]), tinted(channel[2])};
}

double starRadius(double magnitude) {
    return std::clamp(0.5 + 0.28 * (6.5 - magnitude), 0.6, 2.4);
}

std::vector<Light> starLight(const std::vector<Star>& stars, const SkyProjection& projection) {
    std::vector<Light> light(static_cast<std::size_t>(kSkyWidth) * kSkyHeight);
    for (const Star& star : stars) {
        if (star.magnitude > kFaintestMagnitude) {
            continue;
        }
        const QPointF at = projection.toImage(star.at);
        const double radius = starRadius(star.magnitude);
        if (at.y() + radius < 0 || at.y() - radius > kSkyHeight) {
            continue;
        }
        // Faint stars are dim dots, the brighter ones full discs with a faint glow around.
        const float peak = static_cast<float>(
            std::clamp(0.5 + 0.125 * (kFaintestMagnitude - star.magnitude), 0.5, 1.0));
        Light colour = starColour(star.colourIndex);
        colour = {colour.red * peak, colour.green * peak, colour.blue * peak};
        const Light glow{colour.red * 0.12f, colour.green * 0.12f, colour.blue * 0.12f};
        for (const int shift : {-kSkyWidth, 0, kSkyWidth}) {
            addDisc(light, at.x() + shift, at.y(), radius, colour);
            if (star.magnitude < 1.5) {
                addDisc(light, at.x() + shift, at.y(), radius * 2.0, glow);
            }
        }
    }
    return light;
}

}  // namespace mirenza::skygen
