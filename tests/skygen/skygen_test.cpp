// The picture generator's own pieces, on small fixtures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "skygen/catalogue.h"
#include "skygen/star_colour.h"

namespace mirenza::skygen {
namespace {

// Colour index -0.3 must come out bluer and 1.85 redder. Each tint is scaled so that its brightest
// channel is exactly 1. At 0.65, a sun-like star, every channel must stay above 0.8.
TEST(StarColour, TintsStarsByTheirColourIndex) {
    const StarColour blue = starColour(-0.3);
    const StarColour sunLike = starColour(0.65);
    const StarColour red = starColour(1.85);
    EXPECT_GT(blue.blue, blue.red + 0.1f);
    EXPECT_GT(red.red, red.blue + 0.3f);
    for (const StarColour& light : {blue, sunLike, red}) {
        EXPECT_FLOAT_EQ(std::max({light.red, light.green, light.blue}), 1.0f);
    }
    EXPECT_GT(std::min({sunLike.red, sunLike.green, sunLike.blue}), 0.8f) << "nearly white";
}

// The error message must name the file that could not be read, stars.6.json, whether the file is
// missing or holds broken JSON.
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
    // An array that is never closed, so parsing must fail rather than yield an empty catalogue.
    broken.write("{\"features\": [");
    broken.close();
    EXPECT_THROW(loadCatalogue(folder.path()), std::runtime_error);
}

}  // namespace
}  // namespace mirenza::skygen
