// The picture generator's own pieces, on small fixtures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <stdexcept>

#include "skygen/area_reduction.h"
#include "skygen/milky_way.h"
#include "skygen/picture_layout.h"
#include "skygen/sky_overlay.h"
#include "skygen/sky_projection.h"
#include "skygen/star_field.h"

namespace mirenza::skygen {
namespace {

const SkyProjection kSky(kColumnZeroRa);

TEST(SkyProjection, PlacesTheSkyAsSeenFromTheEarth) {
    // Column 0 starts at the chosen right ascension, the top row at +45 degrees.
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, 45}).x(), 0);
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, 45}).y(), 0);
    EXPECT_DOUBLE_EQ(kSky.toImage({kColumnZeroRa, -45}).y(), kSkyHeight);
    // East is to the left: a larger right ascension lies further left, one degree apart on
    // both axes is the same distance.
    const QPointF betelgeuse = kSky.toImage({88.793, 7.407});
    const QPointF rigel = kSky.toImage({78.634, -8.202});
    EXPECT_LT(betelgeuse.x(), rigel.x());
    EXPECT_LT(betelgeuse.y(), rigel.y());
    EXPECT_NEAR(rigel.x() - betelgeuse.x(), (88.793 - 78.634) * kPixelsPerDegree, 1e-9);
    // Just east of column 0 is the far right of the picture.
    EXPECT_NEAR(kSky.toImage({kColumnZeroRa + 0.01, 0}).x(), kSkyWidth - 0.01 * kPixelsPerDegree,
                1e-6);
    for (const double ra : {0.0, 90.0, 185.99, 186.0, 359.999}) {
        const QPointF at = kSky.toImage({ra, 12.5});
        EXPECT_GE(at.x(), 0);
        EXPECT_LT(at.x(), kSkyWidth);
        EXPECT_NEAR(kSky.toSky(at).ra, ra, 1e-9);
        EXPECT_NEAR(kSky.toSky(at).dec, 12.5, 1e-9);
    }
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
    for (const auto& star : orion) {
        EXPECT_TRUE(kPreviewRegion.contains(kSky.toImage(star.at).toPoint())) << star.star;
    }
}

TEST(AreaReduction, WeighsEachSourcePixelByTheShareItCovers) {
    // 5 x 5 to 2 x 2: every target pixel covers 2.5 x 2.5 source pixels.
    QImage source(5, 5, QImage::Format_RGB32);
    source.fill(Qt::black);
    source.setPixel(0, 0, qRgb(255, 0, 0));  // wholly inside target (0, 0)
    source.setPixel(2, 2, qRgb(0, 255, 0));  // a quarter of it in each target pixel
    source.setPixel(4, 2, qRgb(0, 0, 250));  // half in (1, 0), half in (1, 1)
    const QImage reduced = reduceByArea(source, 2, 2);
    ASSERT_EQ(reduced.size(), QSize(2, 2));
    EXPECT_EQ(reduced.pixel(0, 0), qRgb(41, 10, 0));  // 255 / 6.25, 255 / 4 / 6.25
    EXPECT_EQ(reduced.pixel(1, 0), qRgb(0, 10, 20));  // 250 / 2 / 6.25
    EXPECT_EQ(reduced.pixel(0, 1), qRgb(0, 10, 0));
    EXPECT_EQ(reduced.pixel(1, 1), qRgb(0, 10, 20));

    QImage grey(500, 375, QImage::Format_RGB32);
    grey.fill(qRgb(60, 61, 62));
    const QImage flat = reduceByArea(grey, 200, 150);
    EXPECT_EQ(flat.pixel(0, 0), qRgb(60, 61, 62));
    EXPECT_EQ(flat.pixel(199, 149), qRgb(60, 61, 62));
}

std::vector<SkyPoint> parallel(double dec) {
    std::vector<SkyPoint> ring;
    for (int ra = 0; ra <= 360; ra += 15) {
        ring.push_back({static_cast<double>(ra % 360), dec});
    }
    return ring;
}

std::vector<SkyPoint> square(double ra, double dec, double half) {
    return {{ra - half, dec - half},
            {ra + half, dec - half},
            {ra + half, dec + half},
            {ra - half, dec + half},
            {ra - half, dec - half}};
}

float coverageAt(const std::vector<float>& coverage, int column, int row) {
    return coverage[static_cast<std::size_t>(row) * kSkyWidth + column];
}

TEST(MilkyWay, FillsTheBandBetweenRingsThatRunRoundTheSky) {
    // A band from -10 to +10 degrees with a hole in it, and an island north of it.
    const std::vector<std::vector<SkyPoint>> outline = {parallel(10), parallel(-10),
                                                        square(100, 0, 3), square(20, 30, 2)};
    const std::vector<float> coverage = milkyWayCoverage(outline, kSky);
    const auto rowOf = [](double dec) { return static_cast<int>(kSky.toImage({0, dec}).y()); };
    const auto columnOf = [](double ra) { return static_cast<int>(kSky.toImage({ra, 0}).x()); };

    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(5)), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(-9.5)), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(20)), 0.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(50), rowOf(-20)), 0.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(100), rowOf(0)), 0.0f) << "the hole";
    EXPECT_FLOAT_EQ(coverageAt(coverage, columnOf(20), rowOf(30)), 1.0f) << "the island";
    // The edge at +10 degrees falls a third of the way into its row.
    const double edge = kSky.toImage({0, 10}).y();
    EXPECT_NEAR(coverageAt(coverage, 7, static_cast<int>(edge)), 1 - (edge - int(edge)), 1e-5);
}

TEST(MilkyWay, ContinuesAcrossTheJoin) {
    const std::vector<float> coverage = milkyWayCoverage({square(kColumnZeroRa, 0, 1)}, kSky);
    const int row = static_cast<int>(kSky.toImage({0, 0}).y());
    EXPECT_FLOAT_EQ(coverageAt(coverage, 0, row), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, kSkyWidth - 1, row), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(coverage, kSkyWidth / 2, row), 0.0f);
}

TEST(StarField, TintsStarsByTheirColourIndex) {
    const Light blue = starColour(-0.3);
    const Light sunLike = starColour(0.65);
    const Light red = starColour(1.85);
    EXPECT_GT(blue.blue, blue.red + 0.1f);
    EXPECT_GT(red.red, red.blue + 0.3f);
    for (const Light& light : {blue, sunLike, red}) {
        EXPECT_FLOAT_EQ(std::max({light.red, light.green, light.blue}), 1.0f);
    }
    EXPECT_GT(std::min({sunLike.red, sunLike.green, sunLike.blue}), 0.8f) << "nearly white";
    EXPECT_LT(starRadius(6.0), starRadius(1.0));
    EXPECT_GE(starRadius(6.0), 0.5);
    EXPECT_LE(starRadius(-1.5), 3.0);
}

TEST(StarField, DrawsAStarOnTheJoinOnBothSides) {
    const std::vector<Light> light = starLight({{{kColumnZeroRa, 0}, 1.0, 0.0}}, kSky);
    const int row = static_cast<int>(kSky.toImage({0, 0}).y());
    const auto at = [&](int column) {
        return light[static_cast<std::size_t>(row) * kSkyWidth + column].green;
    };
    EXPECT_GT(at(0), 0.3f);
    EXPECT_GT(at(kSkyWidth - 1), 0.3f);
    EXPECT_FLOAT_EQ(at(kSkyWidth / 2), 0.0f);
}

int changedInColumns(const QImage& image, int first, int last) {
    int changed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = first; x <= last; ++x) {
            changed += image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    return changed;
}

TEST(SkyOverlay, DrawsLinesAndNamesThatCrossTheJoinOnBothSides) {
    Catalogue catalogue;
    catalogue.figureLines = {{{kColumnZeroRa + 3, 10}, {kColumnZeroRa - 3, 12}}};
    catalogue.constellationNames = {{{kColumnZeroRa, -20}, QStringLiteral("からす座"), 1}};
    for (const bool names : {false, true}) {
        QImage sky(kSkyWidth, kSkyHeight, QImage::Format_RGB32);
        sky.fill(Qt::black);
        QPainter painter(&sky);
        painter.setRenderHint(QPainter::Antialiasing);
        if (names) {
            drawNames(painter, catalogue, kSky);
        } else {
            drawFigures(painter, catalogue, kSky);
        }
        painter.end();
        SCOPED_TRACE(names ? "names" : "lines");
        EXPECT_GT(changedInColumns(sky, 0, 5), 0);
        EXPECT_GT(changedInColumns(sky, kSkyWidth - 6, kSkyWidth - 1), 0);
        EXPECT_EQ(changedInColumns(sky, 100, kSkyWidth - 100), 0);
    }
}

TEST(Catalogue, NamesTheFileThatCannotBeRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    try {
        loadCatalogue(folder.path());
        FAIL() << "an empty folder was read as a catalogue";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("stars.6.json"), std::string::npos)
            << error.what();
    }
    QFile broken(QDir(folder.path()).filePath("stars.6.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"features\": [");
    broken.close();
    EXPECT_THROW(loadCatalogue(folder.path()), std::runtime_error);
}

}  // namespace
}  // namespace mirenza::skygen
