// The skies and the preview picture as built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <QPoint>
#include <QRect>

#include "pixel_channels.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"
#include "sky/sky_projection.h"
#include "support/asset_picture.h"

namespace mirenza {
namespace {

// The preview picture is this region of the constellation sky.
constexpr QRect kPreviewRegion(622, 168, 500, 375);

int brightness(std::uint32_t pixel) {
    return std::max({red(pixel), green(pixel), blue(pixel)});
}

const Surface& starSky() {
    static const Surface sky = fixtures::assetPicture("star-sky.png");
    return sky;
}

const Surface& constellationSky() {
    static const Surface sky = fixtures::assetPicture("constellation-sky.png");
    return sky;
}

// The committed pictures are the program's own Japanese sky at 768 rows, pixel for pixel: the
// generator draws them with the program's code, and the saver draws the same at run time.
TEST(SkyPictures, AreTheSkyTheProgramDrawsAt768Rows) {
    const ProgramSky sky("ja");
    for (const bool constellations : {false, true}) {
        Surface drawn(3072, 768);
        sky.source().drawSky(drawn, 0, constellations);
        const Surface& committed = constellations ? constellationSky() : starSky();
        int differing = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 3072; ++x) {
                differing += drawn.pixel(x, y) != committed.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << (constellations ? "constellation sky" : "star sky");
    }
}

TEST(SkyPictures, HaveTheirSizes) {
    const struct {
        Picture picture;
        int width;
        int height;
    } cases[] = {
        {Picture::SaucerSheet, 480, 240},
        {Picture::LargeSaucerSheet, 1920, 960},
    };
    for (const auto& c : cases) {
        const Surface picture = BuiltInPictures().load(c.picture);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
    }
}

TEST(SkyPictures, StarSkyIsNearBlackWithAGreyMilkyWay) {
    std::map<std::uint32_t, int> counts;
    const Surface& sky = starSky();
    const int total = sky.width() * sky.height();
    for (int i = 0; i < total; ++i) {
        ++counts[sky.data()[i]];
    }
    EXPECT_GT(counts[0x020403], total / 2) << "the background";
    EXPECT_GT(counts[0x3C3C3C], total / 20) << "the Milky Way";
    int stars = 0;
    for (const auto& [pixel, count] : counts) {
        stars += brightness(pixel) > 100 ? count : 0;
    }
    EXPECT_GT(stars, 3000);
    EXPECT_LT(stars, total / 50);
}

// Pixel position of a star in the pictures, from its coordinates.
QPoint where(double ra, double dec) {
    const SkyProjection projection(kColumnZeroRa, kDesignHeight);
    const SkyPixel at = projection.toImage({ra, dec});
    return QPointF(at.x, at.y).toPoint();
}

std::uint32_t brightestAround(const Surface& sky, QPoint at) {
    std::uint32_t best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const std::uint32_t pixel = sky.pixel(at.x() + dx, at.y() + dy);
            best = brightness(pixel) > brightness(best) ? pixel : best;
        }
    }
    return best;
}

TEST(SkyPictures, ShowRealStarsInTheirColours) {
    const struct {
        const char* name;
        double ra;
        double dec;
        int redOverBlue;  // the sign that counts: red stars positive, blue-white ones not
    } stars[] = {
        {"Betelgeuse", 88.793, 7.407, 1}, {"Antares", 247.352, -26.432, 1},
        {"Aldebaran", 68.980, 16.509, 1}, {"Rigel", 78.634, -8.202, -1},
        {"Vega", 279.235, 38.784, -1},    {"Sirius", 101.287, -16.716, -1},
        {"Spica", 201.298, -11.161, -1},
    };
    for (const auto& star : stars) {
        SCOPED_TRACE(star.name);
        const std::uint32_t pixel = brightestAround(starSky(), where(star.ra, star.dec));
        EXPECT_GT(brightness(pixel), 200);
        if (star.redOverBlue > 0) {
            EXPECT_GT(red(pixel), blue(pixel) + 40);
        } else {
            EXPECT_GE(blue(pixel), red(pixel));
        }
    }
    EXPECT_TRUE(kPreviewRegion.contains(where(88.793, 7.407)));
    EXPECT_TRUE(kPreviewRegion.contains(where(78.634, -8.202)));
}

TEST(SkyPictures, RegisterPixelForPixel) {
    const Surface& plain = starSky();
    const Surface& drawn = constellationSky();
    int differing = 0;
    int stars = 0;
    int starsKept = 0;
    for (int y = 1; y + 1 < plain.height(); ++y) {
        for (int x = 1; x + 1 < plain.width(); ++x) {
            const std::uint32_t pixel = plain.pixel(x, y);
            differing += pixel != drawn.pixel(x, y) ? 1 : 0;
            // The centre of a star: brighter than each of its neighbours.
            bool peak = brightness(pixel) > 100;
            for (int d = -1; d <= 1 && peak; d += 2) {
                peak = brightness(plain.pixel(x + d, y)) < brightness(pixel) &&
                       brightness(plain.pixel(x, y + d)) < brightness(pixel);
            }
            if (peak) {
                ++stars;
                starsKept += pixel == drawn.pixel(x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(differing, 0);
    EXPECT_LT(differing, plain.width() * plain.height() / 10) << "only lines and names differ";
    EXPECT_GT(stars, 1000);
    EXPECT_GT(starsKept, stars * 9 / 10) << "the stars stay where they are";
}

// How much a column differs from the next one, as the sum over all rows.
long columnStep(const Surface& sky, int column) {
    const int next = (column + 1) % sky.width();
    long step = 0;
    for (int y = 0; y < sky.height(); ++y) {
        const std::uint32_t a = sky.pixel(column, y);
        const std::uint32_t b = sky.pixel(next, y);
        step +=
            std::abs(red(a) - red(b)) + std::abs(green(a) - green(b)) + std::abs(blue(a) - blue(b));
    }
    return step;
}

TEST(SkyPictures, ContinueWithoutASeamFromTheLastColumnToTheFirst) {
    for (const Surface* sky : {&starSky(), &constellationSky()}) {
        std::vector<long> steps;
        for (int column = 0; column + 1 < sky->width(); ++column) {
            steps.push_back(columnStep(*sky, column));
        }
        std::sort(steps.begin(), steps.end());
        const long typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(columnStep(*sky, sky->width() - 1), typical);
    }
}

// Lines and names are where the two skies differ.
bool drawnOver(int column, int row) {
    return starSky().pixel(column, row) != constellationSky().pixel(column, row);
}

TEST(SkyPictures, DrawLinesAndNamesAcrossTheJoinOnBothSides) {
    // Whatever is drawn in the last column goes on in the first: count the drawn pixels of each
    // and those that touch one on the other side.
    const int last = starSky().width() - 1;
    int inLast = 0, inFirst = 0, touching = 0;
    for (int row = 1; row + 1 < starSky().height(); ++row) {
        inLast += drawnOver(last, row) ? 1 : 0;
        inFirst += drawnOver(0, row) ? 1 : 0;
        if (drawnOver(last, row) &&
            (drawnOver(0, row - 1) || drawnOver(0, row) || drawnOver(0, row + 1))) {
            ++touching;
        }
    }
    ASSERT_GT(inLast, 10) << "names and lines cross the join, so this test has something to see";
    EXPECT_GT(inFirst, 10);
    EXPECT_GE(4 * touching, std::max(inLast, inFirst)) << touching << " of " << inLast;
}

TEST(PreviewPicture, IsTheRegionAroundOrionReducedByArea) {
    // Each preview pixel covers 2.5 x 2.5 sky pixels: split every sky pixel into 2 x 2 halves
    // and average 5 x 5 of them.
    // The committed picture stands for the region the settings dialog and the preview draw.
    const Surface preview = fixtures::assetPicture("preview.png");
    ASSERT_EQ(preview.width(), 200);
    ASSERT_EQ(preview.height(), 150);
    const Surface& sky = constellationSky();
    const QRect region = kPreviewRegion;
    int worst = 0;
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            int sums[3] = {0, 0, 0};
            for (int hy = 5 * y; hy < 5 * y + 5; ++hy) {
                for (int hx = 5 * x; hx < 5 * x + 5; ++hx) {
                    const std::uint32_t pixel =
                        sky.pixel(region.left() + hx / 2, region.top() + hy / 2);
                    sums[0] += red(pixel);
                    sums[1] += green(pixel);
                    sums[2] += blue(pixel);
                }
            }
            const std::uint32_t got = preview.pixel(x, y);
            const int channels[3] = {red(got), green(got), blue(got)};
            for (int c = 0; c < 3; ++c) {
                worst = std::max(worst, std::abs(channels[c] * 25 - sums[c]));
            }
        }
    }
    EXPECT_LE(worst, 13) << "more than half a level from the area mean, times 25";
}

}  // namespace
}  // namespace mirenza
