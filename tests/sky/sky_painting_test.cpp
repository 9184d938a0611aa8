// The sky's pieces on small fixtures: the projection, the Milky Way, the stars, the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/area_reduction.h"
#include "sky/built_in_catalogue.h"
#include "sky/milky_way.h"
#include "sky/preview_picture.h"
#include "sky/sky_painter.h"
#include "sky/sky_projection.h"
#include "sky/star_field.h"
#include "sky_fixture.h"

namespace mirenza {
namespace {

// The sky at its design height with column 0 at kColumnZeroRa; every projection, coverage and star
// test below measures against this one.
const SkyProjection kSky(kColumnZeroRa, kDesignHeight);
// A full turn of right ascension is four design heights wide: 4 × 768 = 3072 columns.
constexpr int kSkyWidth = 3072;
// 3072 / 360 ≈ 8.533 pixels per degree, used on both axes, so the 90 degrees from +45 to -45 fill
// the 768 rows.
constexpr double kPixelsPerDegree = kSkyWidth / 360.0;

TEST(SkyProjection, PlacesTheSkyAsSeenFromTheEarth) {
    // Column 0 starts at the chosen right ascension, the top row at +45 degrees.
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, 45}).x, 0);
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, 45}).y, 0);
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, -45}).y, kDesignHeight);
    // East is to the left: a larger right ascension lies further left, one degree apart on
    // both axes is the same distance.
    const SkyPixel betelgeuse = kSky.toImage({88.793, 7.407});
    const SkyPixel rigel = kSky.toImage({78.634, -8.202});
    EXPECT_LT(betelgeuse.x, rigel.x);
    EXPECT_LT(betelgeuse.y, rigel.y);
    // The two stars are 10.159 degrees apart in right ascension, about 86.7 pixels.
    EXPECT_NEAR(rigel.x - betelgeuse.x, (88.793 - 78.634) * kPixelsPerDegree, 1e-9);
    // Just east of column 0 is the far right of the picture.
    EXPECT_NEAR(kSky.toImage({kColumnZeroRa + 0.01, 0}).x, kSkyWidth - 0.01 * kPixelsPerDegree,
                1e-6);
    // 185.99 and 186.0 sit either side of where the sky's rule starts column 0, so one lands near
    // the right edge and one at column 0; both must stay inside the width and map back exactly.
    for (const double ra : {0.0, 90.0, 185.99, 186.0, 359.999}) {
        const SkyPixel at = kSky.toImage({ra, 12.5});
        EXPECT_GE(at.x, 0);
        EXPECT_LT(at.x, kSkyWidth);
        EXPECT_NEAR(kSky.toSky(at).ra, ra, 1e-9);
        EXPECT_NEAR(kSky.toSky(at).dec, 12.5, 1e-9);
    }
    // Every height keeps the proportions: four heights make the turn.
    const SkyProjection tall(kColumnZeroRa, 2160);
    EXPECT_EQ(tall.width(), 8640);
    EXPECT_DOUBLE_EQ(tall.toImage({kColumnZeroRa, -45}).y, 2160);
    EXPECT_DOUBLE_EQ(tall.scale(), 2160.0 / 768);
}

TEST(SkyProjection, PutsOrionInsideThePreviewRegion) {
    const struct {
        const char* star;
        SkyPoint at;
    } orion[] = {
        {"Betelgeuse", {88.793, 7.407}},
        {"Rigel", {78.634, -8.202}},
        {"Bellatrix", {81.283, 6.350}},
        {"Saiph", {86.939, -9.670}},
        {"Meissa", {83.784, 9.934}},
        {"Alnitak", {85.190, -1.943}},
        {"Mintaka", {83.002, -0.299}},
        {"pi3 Ori, the shield", {72.460, 6.961}},
        {"chi2 Ori, the club", {89.786, 20.138}},
    };
    // Read as left, top, width and height: columns 622 to 1121, rows 168 to 542. Betelgeuse lands
    // near (829.5, 320.8): 97.207 degrees east of column 0 and 37.593 degrees below +45, each
    // times 8.533.
    const Rect previewRegion{622, 168, 500, 375};
    for (const auto& star : orion) {
        const SkyPixel at = kSky.toImage(star.at);
        EXPECT_TRUE(previewRegion.contains(static_cast<int>(at.x), static_cast<int>(at.y)))
            << star.star;
    }
}

TEST(AreaReduction, WeighsEachSourcePixelByTheShareItCovers) {
    // 5 x 5 to 2 x 2: every target pixel covers 2.5 x 2.5 source pixels.
    Surface source(7, 6);
    source.setPixel(1, 1, 0xFF0000);  // wholly inside target (0, 0)
    source.setPixel(3, 3, 0x00FF00);  // a quarter of it in each target pixel
    source.setPixel(5, 3, 0x0000FA);  // half in (1, 0), half in (1, 1)
    source.setPixel(0, 0, 0xFFFFFF);  // outside the rectangle
    // The rectangle is left, top, width and height: source columns and rows 1 to 5, reduced to 2 ×
    // 2.
    const Surface reduced = reduceByArea(source, {1, 1, 5, 5}, 2, 2);
    ASSERT_EQ(reduced.width(), 2);
    ASSERT_EQ(reduced.height(), 2);
    // The results round to nearest: 255 / 6.25 = 40.8 becomes 0x29 (41), 255 / 4 / 6.25 = 10.2
    // becomes 0x0A, and the blue 20 (0x14) is exact.
    EXPECT_EQ(reduced.pixel(0, 0), 0x290A00u);  // 255 / 6.25, 255 / 4 / 6.25
    EXPECT_EQ(reduced.pixel(1, 0), 0x000A14u);  // 250 / 2 / 6.25
    // Only the green quarter reaches the lower-left pixel; the blue pixel lies wholly in the right
    // column.
    EXPECT_EQ(reduced.pixel(0, 1), 0x000A00u);
    EXPECT_EQ(reduced.pixel(1, 1), 0x000A14u);

    // A flat colour must come back unchanged at a factor of 2.5, so each target pixel's weights
    // add up to exactly one.
    const Surface flat = reduceByArea(Surface(500, 375, 0x3C3D3E), {0, 0, 500, 375}, 200, 150);
    EXPECT_EQ(flat.pixel(0, 0), 0x3C3D3Eu);
    EXPECT_EQ(flat.pixel(199, 149), 0x3C3D3Eu);
}

// A closed ring along one declination: 25 points every 15 degrees, the last at 360 written as 0 so
// it repeats the first.
std::vector<SkyPoint> parallel(double dec) {
    std::vector<SkyPoint> ring;
    for (int ra = 0; ra <= 360; ra += 15) {
        ring.push_back({static_cast<double>(ra % 360), dec});
    }
    return ring;
}

// A closed square outline with sides 2 × half, its first corner repeated at the end.
std::vector<SkyPoint> square(double ra, double dec, double half) {
    return {{ra - half, dec - half},
            {ra + half, dec - half},
            {ra + half, dec + half},
            {ra - half, dec + half},
            {ra - half, dec - half}};
}

// Coverage for each pixel of the whole turn, row after row, with addCoverage asked for every
// column.
std::vector<float> wholeCoverage(const std::vector<std::vector<SkyPoint>>& outline) {
    std::vector<float> coverage(static_cast<std::size_t>(kSkyWidth) * kDesignHeight);
    MilkyWay(outline).addCoverage(coverage, {0, kSkyWidth}, kSky);
    return coverage;
}

// Rows lie kSkyWidth entries apart.
float coverageAt(const std::vector<float>& coverage, int column, int row) {
    return coverage[static_cast<std::size_t>(row) * kSkyWidth + column];
}

// Two rings make a band, a square inside the band cuts a hole, and a square outside it adds an
// island, as an even-odd fill would.
TEST(MilkyWay, FillsTheBandBetweenRingsThatRunRoundTheSky) {
    // A band from -10 to +10 degrees with a hole in it, and an island north of it.
    const std::vector<float> coverage =
        wholeCoverage({parallel(10), parallel(-10), square(100, 0, 3), square(20, 30, 2)});
    const auto rowOf = [](double dec) { return static_cast<int>(kSky.toImage({0, dec}).y); };
    const auto columnOf = [](double ra) { return static_cast<int>(kSky.toImage({ra, 0}).x); };

    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(5)), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(-9.5)), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(20)), 0.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(-20)), 0.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(100), rowOf(0)), 0.0f) << "the hole";
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(20), rowOf(30)), 1.0f) << "the island";
    // The edge at +10 degrees falls a third of the way into its row.
    const double edge = kSky.toImage({0, 10}).y;
    // +10 degrees lies 35 × 8.533 ≈ 298.667 rows down, so row 298 is covered only from 298.667 to
    // 299, a third of it; column 7 lies in the band like any other column.
    EXPECT_NEAR(coverageAt(coverage, 7, static_cast<int>(edge)), 1 - (edge - int(edge)), 1e-5);
}

// A two-degree square centred on column 0's right ascension spills about 8.5 columns past each
// edge; it must show at both edges and nowhere in the middle.
TEST(MilkyWay, ContinuesAcrossTheJoin) {
    const std::vector<float> coverage = wholeCoverage({square(kColumnZeroRa, 0, 1)});
    const int row = static_cast<int>(kSky.toImage({0, 0}).y);
    EXPECT_FLOAT_EQ(coverageAt(coverage, 0, row), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, kSkyWidth - 1, row), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, kSkyWidth / 2, row), 0.0f);
}

// Smoothing averages right ascensions from each point, so a ring across 0 h keeps its place
// instead of being averaged to the far side of the sky.
TEST(MilkyWay, SmoothedRingAcrossZeroHoursStaysWhereItIs) {
    std::vector<SkyPoint> ring;
    // Eight steps per side, each side's end left to the next side; a negative right ascension is
    // wrapped by adding 360, so values near 358 and near 2 sit side by side.
    const auto side = [&](double fromRa, double fromDec, double toRa, double toDec) {
        for (int step = 0; step < 8; ++step) {
            const double ra = fromRa + (toRa - fromRa) * step / 8;
            ring.push_back({ra < 0 ? ra + 360 : ra, fromDec + (toDec - fromDec) * step / 8});
        }
    };
    side(-2, -2, 2, -2);
    side(2, -2, 2, 2);
    side(2, 2, -2, 2);
    side(-2, 2, -2, -2);
    ring.push_back(ring.front());
    // One outline in, one out, with as many points as it was given: 33.
    const std::vector<SkyPoint> smoothed = smoothedOutline({ring}).front();
    ASSERT_EQ(smoothed.size(), ring.size());
    EXPECT_EQ(smoothed.front().ra, smoothed.back().ra) << "still closed";
    for (const SkyPoint& point : smoothed) {
        // A plain average of 358 and 2 would give 180; each smoothed point must stay within two
        // degrees of 0 h.
        EXPECT_TRUE(point.ra <= 2 || point.ra >= 358) << point.ra;
        EXPECT_LE(std::abs(point.dec), 2) << point.dec;
    }
    const std::vector<float> coverage = wholeCoverage({smoothed});
    const SkyPixel middle = kSky.toImage({0, 0});
    EXPECT_FLOAT_EQ(coverageAt(coverage, static_cast<int>(middle.x), static_cast<int>(middle.y)),
                    1.0f);
    const SkyPixel opposite = kSky.toImage({180, 0});
    EXPECT_FLOAT_EQ(
        coverageAt(coverage, static_cast<int>(opposite.x), static_cast<int>(opposite.y)), 0.0f);
}

TEST(StarField, SizesStarsByMagnitudeAndDrawsOneOnTheJoinOnBothSides) {
    EXPECT_LT(starRadius(6.0), starRadius(1.0));
    EXPECT_GE(starRadius(6.0), 0.5);
    EXPECT_LE(starRadius(-1.5), 3.0);

    std::vector<Light> light(static_cast<std::size_t>(kSkyWidth) * kDesignHeight);
    // One white star of magnitude 1 exactly on column 0's right ascension, its disc split by the
    // join.
    StarField({{{kColumnZeroRa, 0}, 1.0, {1, 1, 1}}}, kSky).addLight(light, {0, kSkyWidth});
    const int row = static_cast<int>(kSky.toImage({0, 0}).y);
    const auto at = [&](int column) {
        return light[static_cast<std::size_t>(row) * kSkyWidth + column].green;
    };
    EXPECT_GT(at(0), 0.3f);
    EXPECT_GT(at(kSkyWidth - 1), 0.3f);
    EXPECT_FLOAT_EQ(at(kSkyWidth / 2), 0.0f);
}

// Counts the pixels that differ between two pictures in columns first to last, both ends included.
int changedInColumns(const Surface& sky, const Surface& plain, int first, int last) {
    int changed = 0;
    for (int y = 0; y < sky.height(); ++y) {
        for (int x = first; x <= last; ++x) {
            changed += sky.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        }
    }
    return changed;
}

TEST(SkyOverlay, DrawsLinesAndNamesThatCrossTheJoinOnBothSides) {
    for (const bool names : {false, true}) {
        SkyCatalogue catalogue = fixtures::emptyCatalogue();
        if (names) {
            // A name at column 0's right ascension, or else a line running from 3 degrees east of
            // it to 3 degrees west, each crossing the join.
            catalogue.constellationNames = {{{kColumnZeroRa, -20}, 1, {{"ja", "からす座"}}}};
        } else {
            // 3 degrees is about 25.6 columns, so the ends fall near column 3046 and column 25;
            // drawn the short way round, the line touches only columns near the edges.
            catalogue.figureLines = {{{kColumnZeroRa + 3, 10}, {kColumnZeroRa - 3, 12}}};
        }
        const fixtures::BoxTextRenderer text;
        const SkyPainter painter(catalogue, kDesignHeight, "ja", text);
        Surface plain(kSkyWidth, kDesignHeight);
        Surface sky(kSkyWidth, kDesignHeight);
        painter.draw(plain, 0, false);
        // The same painter without its overlay and with it, so only what the overlay adds differs.
        painter.draw(sky, 0, true);
        SCOPED_TRACE(names ? "names" : "lines");
        EXPECT_GT(changedInColumns(sky, plain, 0, 5), 0);
        EXPECT_GT(changedInColumns(sky, plain, kSkyWidth - 6, kSkyWidth - 1), 0);
        // A line drawn the long way across the picture would change these middle columns.
        EXPECT_EQ(changedInColumns(sky, plain, 100, kSkyWidth - 100), 0);
    }
}

// The settings dialog's background at any size: the preview picture over what it covers at 96 DPI,
// scaled, and the strip right of it black.
TEST(DialogBackground, IsThePreviewPictureScaledWithABlackStripBesideIt) {
    const fixtures::BoxTextRenderer text;
    const struct {
        std::int32_t width;
        std::int32_t height;
        std::int32_t pictureWidth;
    } kDialogs[] = {{226, 150, 200}, {339, 225, 300}, {452, 300, 400}};  // 96, 144 and 192 DPI
    for (const auto& dialog : kDialogs) {
        SCOPED_TRACE(dialog.height);
        // The background must equal, pixel for pixel, the preview picture drawn directly at the
        // picture's width and the dialog's height.
        const Surface background =
            drawDialogBackground(builtInCatalogue(), text, "ja", dialog.width, dialog.height);
        ASSERT_EQ(background.width(), dialog.width);
        ASSERT_EQ(background.height(), dialog.height);
        const std::int32_t previewWidth = dialog.pictureWidth;
        const Surface preview =
            drawPreviewPicture(builtInCatalogue(), text, "ja", previewWidth, dialog.height);
        int differing = 0;
        int litBeside = 0;
        for (int y = 0; y < dialog.height; ++y) {
            for (int x = 0; x < dialog.width; ++x) {
                if (x < previewWidth) {
                    differing += background.pixel(x, y) != preview.pixel(x, y) ? 1 : 0;
                } else {
                    // Any pixel that is not zero counts as lit.
                    litBeside += background.pixel(x, y) != 0 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(litBeside, 0) << "the strip beside the picture is not black";
    }
}

}  // namespace
}  // namespace mirenza
