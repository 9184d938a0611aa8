/*
 * Paints the two sky pictures: the plain star sky, built pixel by pixel from the Milky Way
 * coverage and the per-pixel star light computed beforehand, and a copy of it with constellation
 * figures and names drawn over it with antialiasing. Figures are drawn before names, so names lie
 * on top of the lines.
 */
#include "skygen/sky_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "skygen/milky_way.h"
#include "skygen/sky_overlay.h"
#include "skygen/star_field.h"

namespace mirenza::skygen {

namespace {

// Red, green and blue levels of the empty sky; full Milky Way coverage lifts each channel to
// kMilkyWay.
constexpr float kBackground[3] = {2, 4, 3};
constexpr float kMilkyWay = 60;

int toLevel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

QImage drawStarSky(const Catalogue& catalogue, const SkyProjection& projection) {
    const std::vector<float> band = milkyWayCoverage(catalogue.milkyWayOutline, projection);
    const std::vector<Light> light = starLight(catalogue.stars, projection);
    QImage sky(kSkyWidth, kSkyHeight, QImage::Format_RGB32);
    for (int y = 0; y < kSkyHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(sky.scanLine(y));
        for (int x = 0; x < kSkyWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * kSkyWidth + x;
            // Capped at 1 so the ground never goes past kMilkyWay.
            const float cover = std::min(band[at], 1.0f);
            auto ground = [cover](float background) {
                return background + (kMilkyWay - background) * cover;
            };
            // Star light screens the ground, so a star keeps its tint on the Milky Way too.
            auto lit = [](float groundLevel, float starLight) {
                // For a ground of 30 and star light 0.5: 30 + 225 × 0.5 = 142.5, rounded to 143;
                // star light of 1 or more gives 255.
                return toLevel(groundLevel + (255 - groundLevel) * std::min(starLight, 1.0f));
            };
            row[x] = qRgb(lit(ground(kBackground[0]), light[at].red),
                          lit(ground(kBackground[1]), light[at].green),
                          lit(ground(kBackground[2]), light[at].blue));
        }
    }
    return sky;
}

}  // namespace

SkyPictures drawSkies(const Catalogue& catalogue, const SkyProjection& projection) {
    SkyPictures pictures;
    pictures.starSky = drawStarSky(catalogue, projection);
    // Copied before the painter opens on it, so the star sky carries no overlay.
    pictures.constellationSky = pictures.starSky.copy();
    QPainter painter(&pictures.constellationSky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawFigures(painter, catalogue, projection);
    drawNames(painter, catalogue, projection);
    return pictures;
}

}  // namespace mirenza::skygen
