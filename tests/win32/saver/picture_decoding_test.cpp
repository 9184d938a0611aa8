// The pictures' decoding on Windows: pixels as 0x00RRGGBB with nothing in the top byte, and a
// RunTimeError naming the picture for anything that is no picture or is missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/pictures.h"
#include "platform/run_time_error.h"
#include "win32/picture_resources.h"
#include "win32/wic_picture_decoder.h"

namespace mirenza {
namespace {

// A 3 x 2 RGB PNG made for this test: red, green, blue over (1,2,3), (254,253,252), white.
constexpr std::array<unsigned char, 81> kSmallPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x18, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xc0, 0x00, 0xc1, 0x8c, 0x4c, 0xcc, 0xff, 0xfe, 0xfe,
    0xf9, 0xff, 0xff, 0x3f, 0x00, 0x41, 0xe4, 0x08, 0xf8, 0x7e, 0xcd, 0x6a, 0x8e, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::span<const std::byte> bytesOf(std::span<const unsigned char> bytes) {
    return std::as_bytes(bytes);
}

// The message of the RunTimeError that work raises; empty when it raises none.
template <typename Work>
std::string runTimeErrorOf(Work&& work) {
    try {
        work();
    } catch (const RunTimeError& error) {
        return error.what();
    }
    return {};
}

TEST(DecodePicture, GivesEveryPixelAsRgbWithAZeroTopByte) {
    const Surface picture = decodePicture(bytesOf(kSmallPng), "small.png");
    ASSERT_EQ(picture.width(), 3);
    ASSERT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.stride(), 3);
    const std::array<std::uint32_t, 6> expected = {0xFF0000u, 0x00FF00u, 0x0000FFu,
                                                   0x010203u, 0xFEFDFCu, 0xFFFFFFu};
    for (std::int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(picture.data()[i], expected[i]) << "pixel " << i % 3 << "," << i / 3;
    }
}

TEST(DecodePicture, RaisesAnErrorNamingThePictureForBytesThatAreNoPicture) {
    std::array<unsigned char, kSmallPng.size()> corrupt = kSmallPng;
    corrupt[45] ^= 0xFF;  // inside the compressed pixels
    const struct {
        const char* what;
        std::span<const std::byte> bytes;
    } cases[] = {
        {"no bytes", {}},
        {"a signature alone", bytesOf(std::span(kSmallPng).first(8))},
        {"cut off in the pixels", bytesOf(std::span(kSmallPng).first(50))},
        {"corrupt pixels", bytesOf(corrupt)},
        {"text", bytesOf(std::span(reinterpret_cast<const unsigned char*>("not a picture"), 13))},
    };
    for (const auto& c : cases) {
        const std::string message = runTimeErrorOf([&] { decodePicture(c.bytes, "star-sky.png"); });
        EXPECT_NE(message.find("star-sky.png"), std::string::npos)
            << c.what << ": \"" << message << "\"";
    }
}

// This test program carries none of the pictures.
TEST(LoadPictureFrom, RaisesAnErrorNamingAPictureTheModuleLacks) {
    const struct {
        Picture picture;
        const char* name;
    } cases[] = {{Picture::SaucerSheet, "saucer-sheet.png"},
                 {Picture::LargeSaucerSheet, "saucer-sheet-large.png"}};
    for (const auto& c : cases) {
        const std::string message =
            runTimeErrorOf([&] { loadPictureFrom(::GetModuleHandleW(nullptr), c.picture); });
        EXPECT_NE(message.find(c.name), std::string::npos) << "\"" << message << "\"";
    }
}

}  // namespace
}  // namespace mirenza
