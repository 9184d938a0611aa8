#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <deque>
#include <memory>

#include "display/saver_display.h"
#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/random_source.h"
#include "platform/surface.h"

namespace mirenza::fixtures {

// Panorama pixels that say where they came from: the column in the low 12 bits, the row in the
// next 10, and the top colour bit set for the constellation sky.
constexpr std::uint32_t kConstellationBit = 0x800000;

inline std::uint32_t panoramaPixel(std::int32_t column, std::int32_t row, bool constellations) {
    return static_cast<std::uint32_t>(column) | (static_cast<std::uint32_t>(row) << 12) |
           (constellations ? kConstellationBit : 0);
}

inline Surface codedPanorama(bool constellations) {
    Surface panorama(3072, 768);
    for (std::int32_t y = 0; y < panorama.height(); ++y) {
        for (std::int32_t x = 0; x < panorama.width(); ++x) {
            panorama.setPixel(x, y, panoramaPixel(x, y, constellations));
        }
    }
    return panorama;
}

// A large saucer sheet that draws nothing: bare masks, black pictures. Its cells are small; the
// display takes their size from the sheet.
inline Surface blankLargeSheet() {
    Surface sheet(4 * 16, 2 * 16, 0);
    bitBlt(sheet, {0, 16, 4 * 16, 16}, Surface(4 * 16, 16, 0xFFFFFF), {0, 0}, RasterOp::SrcCopy);
    return sheet;
}

// A saucer sheet of `cell`-pixel cells: pictures in the top row, masks below. Frame f's picture
// is filled with its own colour, split into quadrants so that mirroring shows; its mask is black
// where the saucer stands. Frame 3 covers only the left half of its cell, so the right half of a
// frame-3 saucer must let the sky through; its picture there is `bare`, as each sheet has it:
// white in the sheet that is inverted onto the sky, black in the large sheet.
constexpr std::uint32_t quadrantColour(std::int32_t frame, int quadrant) {
    return 0x100000u * static_cast<std::uint32_t>(frame + 1) + 0x10u * (quadrant + 1);
}

constexpr std::uint32_t kBareInSheet = 0xFFFFFF;
constexpr std::uint32_t kBareInLargeSheet = 0;

inline Surface codedSaucerSheet(std::int32_t cell, std::uint32_t bare) {
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    Surface sheet(4 * cell, 2 * cell, kWhite);
    for (std::int32_t frame = 0; frame < 4; ++frame) {
        for (std::int32_t y = 0; y < cell; ++y) {
            for (std::int32_t x = 0; x < cell; ++x) {
                const bool covered = frame != 3 || x < cell / 2;
                const int quadrant = (x >= cell / 2 ? 1 : 0) + (y >= cell / 2 ? 2 : 0);
                sheet.setPixel(cell * frame + x, y,
                               covered ? quadrantColour(frame, quadrant) : bare);
                sheet.setPixel(cell * frame + x, cell + y, covered ? 0 : kWhite);
            }
        }
    }
    return sheet;
}

// Coded skies of any height up to 1023 rows (a turn of 4H columns) and given saucer sheets,
// counting how often a sky is drawn. At 768 rows the coded sky is the coded panorama.
class CodedPictures : public PictureSource, public SkySource {
public:
    explicit CodedPictures(Surface saucerSheet, Surface largeSaucerSheet = blankLargeSheet())
        : saucerSheet_(std::move(saucerSheet)), largeSaucerSheet_(std::move(largeSaucerSheet)) {}
    Surface load(Picture picture) const override {
        switch (picture) {
            case Picture::SaucerSheet:
                return saucerSheet_;
            case Picture::LargeSaucerSheet:
                return largeSaucerSheet_;
            default:
                ADD_FAILURE() << "the display asked for a picture it does not show";
                return Surface(0, 0);
        }
    }
    void drawSky(Surface& target, std::int32_t firstColumn, bool constellations) const override {
        ++skiesDrawn_;
        const std::int32_t turn = 4 * target.height();
        for (std::int32_t y = 0; y < target.height(); ++y) {
            for (std::int32_t x = 0; x < target.width(); ++x) {
                target.setPixel(x, y, panoramaPixel((firstColumn + x) % turn, y, constellations));
            }
        }
    }
    int skiesDrawn() const { return skiesDrawn_; }

private:
    Surface saucerSheet_;
    Surface largeSaucerSheet_;
    mutable int skiesDrawn_ = 0;
};

// Random numbers handed out in a scripted order; random(n) of a scripted k yields k.
class ScriptedRandom : public RandomGenerator {
public:
    void script(std::initializer_list<std::pair<std::int32_t, std::int32_t>> drawsAndRanges) {
        for (const auto& [value, range] : drawsAndRanges) {
            units_.push_back(static_cast<double>(value) / range);
        }
    }
    void reseedFromClock() override { ++reseeds_; }
    double randomUnit() override {
        if (units_.empty()) {
            ADD_FAILURE() << "a random number was drawn that the test did not script";
            return 0.0;
        }
        const double unit = units_.front();
        units_.pop_front();
        return unit;
    }
    int reseeds() const { return reseeds_; }
    std::size_t unused() const { return units_.size(); }

private:
    std::deque<double> units_;
    int reseeds_ = 0;
};

// A display on a headless screen, loaded and with its first frame shown.
struct DisplayRig {
    DisplayRig(std::int32_t width, std::int32_t height, Surface saucerSheet,
               std::int32_t appearRate = 0, std::uint64_t seed = 1)
        : DisplayRig(width, height, CodedPictures(std::move(saucerSheet)), appearRate, seed) {}
    DisplayRig(std::int32_t width, std::int32_t height, CodedPictures codedPictures,
               std::int32_t appearRate = 0, std::uint64_t seed = 1)
        : pictures(std::move(codedPictures)),
          runtime(width, height),
          random(seed),
          display(runtime.services(random, pictures, pictures), appearRate) {
        display.load();
        display.prepareBackdrop();
    }

    CodedPictures pictures;
    HeadlessRuntime runtime;
    SkyRandom random;
    SaverDisplay display;
};

}  // namespace mirenza::fixtures
