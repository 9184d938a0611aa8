#include "sky/catalogue_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

// A little of everything the compact form holds, a star west of 0h (stored as a negative
// longitude) and names in two languages among it.
SkyCatalogue smallCatalogue() {
    SkyCatalogue catalogue;
    catalogue.stars = {{{101.2875, -16.7161}, -1.46, {0.8f, 0.9f, 1.0f}},
                       {{359.9999, 45.0}, 2.5, {1.0f, 0.5f, 0.25f}}};
    catalogue.figureLines = {{{10.0, 20.0}, {350.5, -20.25}}, {}};
    catalogue.milkyWayOutline = {{{0.0, 0.0}, {120.0, 60.0}, {240.0, -60.0}}};
    catalogue.constellationNames = {{{83.8, 5.0}, 0, {{"en", "Orion"}, {"ja", "オリオン座"}}}};
    catalogue.starNames = {{{101.2875, -16.7161}, -1.46, {{"en", "Sirius"}}}};
    catalogue.deepSkyNames = {{{83.8221, -5.3911}, 4.0, {}}};
    return catalogue;
}

void expectSamePoints(const std::vector<SkyPoint>& a, const std::vector<SkyPoint>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].ra, b[i].ra) << i;
        EXPECT_EQ(a[i].dec, b[i].dec) << i;
    }
}

void expectSameNames(const std::vector<NamedPoint>& a, const std::vector<NamedPoint>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        expectSamePoints({a[i].at}, {b[i].at});
        EXPECT_EQ(a[i].magnitude, b[i].magnitude);
        EXPECT_EQ(a[i].names, b[i].names);
    }
}

TEST(CatalogueCodec, GivesBackExactlyWhatItWasGiven) {
    const SkyCatalogue original = smallCatalogue();
    const SkyCatalogue decoded = decodeCatalogue(encodeCatalogue(original));
    ASSERT_EQ(decoded.stars.size(), original.stars.size());
    for (std::size_t i = 0; i < original.stars.size(); ++i) {
        expectSamePoints({decoded.stars[i].at}, {original.stars[i].at});
        EXPECT_EQ(decoded.stars[i].magnitude, original.stars[i].magnitude);
        EXPECT_EQ(decoded.stars[i].colour.red, original.stars[i].colour.red);
        EXPECT_EQ(decoded.stars[i].colour.green, original.stars[i].colour.green);
        EXPECT_EQ(decoded.stars[i].colour.blue, original.stars[i].colour.blue);
    }
    ASSERT_EQ(decoded.figureLines.size(), 2u);
    expectSamePoints(decoded.figureLines[0], original.figureLines[0]);
    EXPECT_TRUE(decoded.figureLines[1].empty());
    ASSERT_EQ(decoded.milkyWayOutline.size(), 1u);
    expectSamePoints(decoded.milkyWayOutline[0], original.milkyWayOutline[0]);
    expectSameNames(decoded.constellationNames, original.constellationNames);
    expectSameNames(decoded.starNames, original.starNames);
    expectSameNames(decoded.deepSkyNames, original.deepSkyNames);
}

// A value the form would give back changed is refused rather than silently rounded.
TEST(CatalogueCodec, RefusesWhatItCannotHoldExactly) {
    const struct {
        const char* what;
        void (*spoil)(SkyCatalogue&);
    } kCases[] = {
        {"right ascension", [](SkyCatalogue& c) { c.stars[0].at.ra = 101.28755; }},
        {"declination", [](SkyCatalogue& c) { c.figureLines[0][0].dec = 1.0 / 3.0; }},
        {"magnitude", [](SkyCatalogue& c) { c.starNames[0].magnitude = 1.005; }},
    };
    for (const auto& c : kCases) {
        SkyCatalogue catalogue = smallCatalogue();
        c.spoil(catalogue);
        EXPECT_THROW(encodeCatalogue(catalogue), RunTimeError) << c.what;
    }
}

// Whatever bytes it is given, decoding ends in a catalogue or a RunTimeError, never reading past
// the end nor asking for memory that the bytes could not describe.
TEST(CatalogueCodec, RefusesDamagedBytes) {
    const std::vector<std::uint8_t> good = encodeCatalogue(smallCatalogue());
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + size);
        EXPECT_THROW(decodeCatalogue(cut), RunTimeError) << "cut at " << size;
    }

    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_THROW(decodeCatalogue(longer), RunTimeError) << "a byte after the end";

    std::vector<std::uint8_t> notOurs = good;
    notOurs[0] = 'X';
    EXPECT_THROW(decodeCatalogue(notOurs), RunTimeError) << "another file's first bytes";

    // The star count follows the six bytes of the file's mark.
    std::vector<std::uint8_t> huge = good;
    for (std::size_t i = 6; i < 10; ++i) {
        huge[i] = 0xFF;
    }
    EXPECT_THROW(decodeCatalogue(huge), RunTimeError) << "a count beyond the bytes";
}

}  // namespace
}  // namespace mirenza
