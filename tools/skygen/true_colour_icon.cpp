#include "skygen/true_colour_icon.h"

#include <algorithm>
#include <cmath>

#include "skygen/icon_night.h"

namespace mirenza::skygen {

namespace {

// Samples per pixel along each axis; 8 x 8 leaves no visible steps on the sparkles' thin arms.
constexpr int kSamples = 8;

double lightLevel(Light light) {
    switch (light) {
        case Light::White:
            return 1.0;
        case Light::Silver:
            return 0.75;
        case Light::Grey:
            break;
    }
    return 0.5;
}

// Brightness at a spot (in grid cells) from one sparkle: full in its white heart, then fading
// so that the silver ring lands near three quarters and the grey rim falls off to nothing.
double sparkleLight(const IconSparkle& sparkle, double u, double v) {
    const double root =
        std::sqrt(std::abs(u - (sparkle.x + 0.5))) + std::sqrt(std::abs(v - (sparkle.y + 0.5)));
    const double distance = root * root;
    if (distance <= sparkle.white) {
        return 1.0;
    }
    if (distance >= sparkle.grey) {
        return 0.0;
    }
    return std::sqrt((sparkle.grey - distance) / (sparkle.grey - sparkle.white));
}

// A point star is a disc one cell across, but never under about a pixel and a half, so that the
// smallest images keep their stars.
double pointStarLight(const IconPointStar& star, double u, double v, double minimumRadius) {
    const double du = u - (star.x + 0.5);
    const double dv = v - (star.y + 0.5);
    const double radius = std::max(0.5, minimumRadius);
    return du * du + dv * dv <= radius * radius ? lightLevel(star.light) : 0.0;
}

// Where shapes meet the brighter one shows, as in the pixel art.
double nightLight(double u, double v, double minimumStarRadius) {
    double light = 0.0;
    for (const IconSparkle& sparkle : kIconSparkles) {
        light = std::max(light, sparkleLight(sparkle, u, v));
    }
    for (const IconPointStar& star : kIconPointStars) {
        light = std::max(light, pointStarLight(star, u, v, minimumStarRadius));
    }
    return light;
}

// Inside the sky's square, whose corners are rounded by a tenth of its side.
bool insideSky(double u, double v) {
    constexpr double kRadius = kIconGrid / 10.0;
    const double cu = std::clamp(u, kRadius, kIconGrid - kRadius);
    const double cv = std::clamp(v, kRadius, kIconGrid - kRadius);
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= kRadius * kRadius;
}

int channel(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

}  // namespace

QImage drawTrueColourIcon(int size) {
    // The sky deepens towards the top, from a night blue near the horizon.
    constexpr double kZenith[3] = {0.01, 0.02, 0.09};
    constexpr double kHorizon[3] = {0.07, 0.12, 0.27};

    const double cellsPerPixel = static_cast<double>(kIconGrid) / size;
    const double minimumStarRadius = 0.75 * cellsPerPixel;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            double light = 0.0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamples) * cellsPerPixel;
                    const double v = (y + (sy + 0.5) / kSamples) * cellsPerPixel;
                    if (insideSky(u, v)) {
                        ++covered;
                        light += nightLight(u, v, minimumStarRadius);
                    }
                }
            }
            if (covered == 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // Colour is the average over the covered samples; coverage goes to alpha, so the
            // rounded edge blends with whatever lies beneath the icon.
            const double lit = light / covered;
            const double height = (y + 0.5) / size;
            double rgb[3];
            for (int c = 0; c < 3; ++c) {
                const double sky = kZenith[c] + (kHorizon[c] - kZenith[c]) * height;
                rgb[c] = sky + (1.0 - sky) * lit;
            }
            image.setPixel(x, y,
                           qRgba(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]),
                                 channel(static_cast<double>(covered) / (kSamples * kSamples))));
        }
    }
    return image;
}

}  // namespace mirenza::skygen
