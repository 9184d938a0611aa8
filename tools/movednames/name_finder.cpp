/*
 * Finds where a name was drawn in a picture by rendering the name's glyphs alone and comparing the
 * picture, pixel by pixel, with the bare sky mixed with the name's colour. glyphsOf renders the
 * name at a sub-pixel phase and splits its pixels into well-inked and uninked offsets from the
 * baseline. agreementAt scores one placement, skipping pixels the crossed callback reports, and
 * gives up early once too many pixels miss. agreement scores the inked pixels only, fit scores the
 * uninked ones as well, and find searches an area at quarter-pixel phases before refining the best
 * hit in eighths.
 */
#include "movednames/name_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sky/overlay_raster.h"

namespace mirenza::movednames {

namespace {

// Gives the fractions 0, 0.25, 0.5 and 0.75 of a pixel.
constexpr int kPhases = 4;            // baselines tried per pixel and axis
constexpr double kWellCovered = 0.6;  // fainter edges depend too much on the phase
constexpr int kChannelSlack = 40;     // what rounding and a neighbouring phase may change
// What a name loses between the quarter-pixel phases, which the finer steps then win back.
constexpr double kPhaseSlack = 0.1;
constexpr double kFineStep = 0.125;
constexpr int kFineSteps = 3;

// Compares the three 8-bit channels in bits 16–23, 8–15 and 0–7 and ignores the top byte. For
// example, 0x102030 and 0x10204A differ by 26 in the low channel, which is within 40, so they
// count as near.
bool near(std::uint32_t a, std::uint32_t b) {
    for (const int shift : {16, 8, 0}) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > kChannelSlack) {
            return false;
        }
    }
    return true;
}

}  // namespace

NameFinder::NameFinder(const Surface& picture, const Surface& bareSky, const Crossed& crossed,
                       const TextRenderer& text, const TextStyle& style)
    : picture_(picture), bareSky_(bareSky), crossed_(crossed), text_(text), style_(style) {}

NameFinder::Glyphs NameFinder::glyphsOf(std::string_view name, double fractionX,
                                        double fractionY) const {
    const TextExtent extent = text_.measure(name, style_);
    // A margin of twice the pixel size leaves room for ink that reaches beyond the measured
    // extent.
    const int margin = static_cast<int>(std::ceil(2 * style_.pixelSize));
    const int ascent = static_cast<int>(std::ceil(extent.ascent));
    Surface alone(static_cast<std::int32_t>(std::ceil(extent.advance)) + 2 * margin,
                  static_cast<std::int32_t>(std::ceil(extent.height)) + 2 * margin);
    text_.draw(alone, {margin + fractionX, margin + ascent + fractionY}, name, style_, 0xFFFFFF);
    // If nothing is drawn, left stays above right and top below bottom, so the loops that follow
    // do not run and both lists come back empty.
    std::int32_t left = alone.width(), right = -1, top = alone.height(), bottom = -1;
    for (std::int32_t y = 0; y < alone.height(); ++y) {
        for (std::int32_t x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Glyphs glyphs;
    for (std::int32_t y = top; y <= bottom; ++y) {
        for (std::int32_t x = left; x <= right; ++x) {
            // The name is drawn in white on zero, so the low channel alone gives the coverage.
            const double alpha = (alone.pixel(x, y) & 0xFF) / 255.0;
            const InkedPixel pixel{x - margin, y - margin - ascent, alpha};
            // Pixels with coverage between 0 and 0.6 go into neither list.
            if (alpha >= kWellCovered) {
                glyphs.covered.push_back(pixel);
            } else if (alpha == 0) {
                glyphs.bare.push_back(pixel);
            }
        }
    }
    return glyphs;
}

// A row outside the picture counts as judged and missed, while columns wrap around the width.
// Crossed pixels are neither judged nor missed, and if every pixel is crossed the score is 0. For
// example, with 100 pixels and least 0.9, tooMany is 10, so the eleventh miss returns -1.
double NameFinder::agreementAt(const std::vector<InkedPixel>& pixels, std::uint32_t colour,
                               std::int64_t x, std::int64_t y, double least) const {
    const std::int64_t width = picture_.width();
    // Judged pixels are at most all of them, so this many misses already fall short.
    const double tooMany = (1.0 - least) * static_cast<double>(pixels.size());
    int judged = 0;
    int missed = 0;
    for (const InkedPixel& pixel : pixels) {
        const std::int64_t row = y + pixel.dy;
        if (row < 0 || row >= picture_.height()) {
            ++judged;
            ++missed;
        } else {
            const auto column = static_cast<std::int32_t>(((x + pixel.dx) % width + width) % width);
            const auto r = static_cast<std::int32_t>(row);
            if (!crossed_(column, r)) {
                ++judged;
                missed += near(picture_.pixel(column, r),
                               mixColour(bareSky_.pixel(column, r), colour, pixel.alpha))
                              ? 0
                              : 1;
            }
        }
        if (missed > tooMany) {
            return -1;
        }
    }
    return judged == 0 ? 0 : 1.0 - static_cast<double>(missed) / judged;
}

// The baseline is split into a whole pixel and the phase the glyphs are drawn at: (10.375, 20.5)
// gives pixel (10, 20) and phase (0.375, 0.5).
double NameFinder::agreement(std::string_view name, std::uint32_t colour, SkyPixel baseline) const {
    const double x = std::floor(baseline.x);
    const double y = std::floor(baseline.y);
    const Glyphs glyphs = glyphsOf(name, baseline.x - x, baseline.y - y);
    return std::max(0.0, agreementAt(glyphs.covered, colour, static_cast<std::int64_t>(x),
                                     static_cast<std::int64_t>(y), 0.0));
}

// Adding the uninked pixels means the background around the strokes must match as well. This is
// the score the caller uses to rank names that claim the same place.
double NameFinder::fit(std::string_view name, std::uint32_t colour, SkyPixel baseline) const {
    const double x = std::floor(baseline.x);
    const double y = std::floor(baseline.y);
    Glyphs glyphs = glyphsOf(name, baseline.x - x, baseline.y - y);
    glyphs.covered.insert(glyphs.covered.end(), glyphs.bare.begin(), glyphs.bare.end());
    return std::max(0.0, agreementAt(glyphs.covered, colour, static_cast<std::int64_t>(x),
                                     static_cast<std::int64_t>(y), 0.0));
}

std::optional<NameFinder::Found> NameFinder::find(
    std::string_view name, std::uint32_t colour, const SkyBox& area, double least,
    const std::function<bool(SkyPixel)>& allowed) const {
    // Quarter pixels first, with room for the phase that lies between them ...
    std::optional<Found> best;
    for (int phaseY = 0; phaseY < kPhases; ++phaseY) {
        for (int phaseX = 0; phaseX < kPhases; ++phaseX) {
            const double fractionX = static_cast<double>(phaseX) / kPhases;
            const double fractionY = static_cast<double>(phaseY) / kPhases;
            const std::vector<InkedPixel> ink = glyphsOf(name, fractionX, fractionY).covered;
            if (ink.empty()) {
                continue;
            }
            for (auto y = static_cast<std::int64_t>(std::floor(area.top)); y <= area.bottom();
                 ++y) {
                for (auto x = static_cast<std::int64_t>(std::floor(area.left)); x <= area.right();
                     ++x) {
                    // The floor starts below least by kPhaseSlack, 0.8 for least 0.9, and then
                    // rises to the best score so far. A candidate must beat that score strictly,
                    // so on a tie the first one found is kept, and the early exit in agreementAt
                    // drops weaker candidates sooner.
                    const double floor = best ? best->agreement : least - kPhaseSlack;
                    const double agreed = agreementAt(ink, colour, x, y, floor);
                    const SkyPixel baseline{x + fractionX, y + fractionY};
                    // allowed is consulted last, only for a placement that would otherwise become
                    // the best.
                    if (agreed >= floor && (!best || agreed > best->agreement) &&
                        allowed(baseline)) {
                        best = Found{baseline, agreed};
                    }
                }
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // ... then eighths of a pixel around the best of them.
    const SkyPixel coarse = best->baseline;
    // Forty-nine baselines from −0.375 to +0.375 around the coarse hit on each axis, each scored
    // with glyphs drawn at its own phase.
    for (int stepY = -kFineSteps; stepY <= kFineSteps; ++stepY) {
        for (int stepX = -kFineSteps; stepX <= kFineSteps; ++stepX) {
            const SkyPixel baseline{coarse.x + stepX * kFineStep, coarse.y + stepY * kFineStep};
            const double agreed = agreement(name, colour, baseline);
            if (agreed > best->agreement) {
                best = Found{baseline, agreed};
            }
        }
    }
    // A coarse hit between least − 0.1 and least is returned only if refining has raised it to
    // least.
    return best->agreement >= least ? best : std::nullopt;
}

}  // namespace mirenza::movednames
