#include "skygen/star_colour.h"

#include <algorithm>
#include <cmath>

namespace mirenza::skygen {

namespace {

// Relative radiance of a black body at a wavelength in nanometres.
double planck(double wavelength, double temperature) {
    const double metres = wavelength * 1e-9;
    constexpr double kSecondRadiation = 1.4388e-2;  // h c / k in metre kelvin
    return 1.0 / (std::pow(metres, 5) * (std::exp(kSecondRadiation / (metres * temperature)) - 1));
}

// How strongly the colour shows; the rest is white, as faint star colours look to the eye.
constexpr double kTint = 0.6;

}  // namespace

StarColour starColour(double colourIndex) {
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

}  // namespace mirenza::skygen
