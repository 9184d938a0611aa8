// The saucer sheet as built into the program: the shape of its cells, and what the two-pass
// transparent draw (mask with SRCERASE, then picture with SRCINVERT) leaves on the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "pixel_channels.h"
#include "platform/surface.h"
#include "qt/built_in_pictures.h"

namespace mirenza {
namespace {

// Side of one square cell in pixels. Frame f's picture starts at column f * kCell of the top row
// of cells, and its mask starts at the same column one cell lower.
constexpr int kCell = 120;
constexpr int kFrames = 4;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// Rows of a cell in which the frames may differ: the lights.
constexpr int kBandTop = 75;
constexpr int kBandBottom = 105;
// The sky that the draw tests paint before the two passes. firstWrongPixel expects exactly this
// colour wherever the mask is white.
constexpr std::uint32_t kSky = 0x000040;

// Loads the sheet once, on first use, and every test in this file shares it. As a function-local
// static, its initialisation is thread-safe.
const Surface& sheet() {
    static const Surface loaded = BuiltInPictures().load(Picture::SaucerSheet);
    return loaded;
}

// For example, frame 2's picture pixel (10, 5) is read from sheet pixel (250, 5).
std::uint32_t picture(int frame, int x, int y) {
    return sheet().pixel(frame * kCell + x, y);
}
// Same column as picture, with rows shifted down by kCell: frame 2's mask pixel (10, 5) is sheet
// pixel (250, 125).
std::uint32_t mask(int frame, int x, int y) {
    return sheet().pixel(frame * kCell + x, kCell + y);
}

// Built by appending: GCC 12 at -O3 takes `"(" + std::to_string(x)` for an overlapping copy
// (a false -Wrestrict alarm).
std::string at(int x, int y) {
    std::string where = "(";
    where.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return where;
}

TEST(SaucerSheet, HoldsFourCellsOverFour) {
    EXPECT_EQ(sheet().width(), kFrames * kCell);
    EXPECT_EQ(sheet().height(), 2 * kCell);
}

// Frame 0's mask pixels must be exactly black or white, and frames 1 to 3 must match it. ASSERT
// ends the test at the first bad pixel, so a broken sheet reports one place.
TEST(SaucerSheet, MasksArePureBlackOrWhiteAndAllAlike) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const std::uint32_t first = mask(0, x, y);
            ASSERT_TRUE(first == kBlack || first == kWhite)
                << at(x, y) << " is " << std::hex << first;
            for (int frame = 1; frame < kFrames; ++frame) {
                ASSERT_EQ(mask(frame, x, y), first) << "frame " << frame << " at " << at(x, y);
            }
        }
    }
}

TEST(SaucerSheet, OutlineFillsColumns1To119AndRows2To105) {
    // The bounds start inverted so that the first black pixel sets all four. An all-white mask
    // leaves them at kCell and -1, and every check below fails.
    int left = kCell, right = -1, top = kCell, bottom = -1;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            if (mask(0, x, y) == kBlack) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 119);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 105);

    // Below the outline both rows of the sheet are blank to the last row.
    for (int y = 106; y < kCell; ++y) {
        // x runs over the whole sheet width, so rows 106 to 119 of all four cells are checked in
        // one loop.
        for (int x = 0; x < sheet().width(); ++x) {
            ASSERT_EQ(sheet().pixel(x, y), kWhite) << at(x, y);
            ASSERT_EQ(sheet().pixel(x, kCell + y), kWhite) << at(x, kCell + y);
        }
    }
}

TEST(SaucerSheet, PictureIsPureWhiteWhereverTheMaskIsWhite) {
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Under a white mask pixel, SrcErase leaves NOT sky, and SrcInvert XORs the
                // picture into that. Only a white picture pixel gives back the sky: 0xFFFFBF XOR
                // 0xFFFFFF is 0x000040.
                if (mask(frame, x, y) == kWhite) {
                    ASSERT_EQ(picture(frame, x, y), kWhite)
                        << "frame " << frame << " at " << at(x, y);
                }
            }
        }
    }
}

// An edge pixel blended towards the sheet's white would show as a pale rim on the night sky.
TEST(SaucerSheet, OutlineEdgeIsNotNearWhite) {
    constexpr int kNearWhite = 224;  // every channel at least this
    // Only the four direct neighbours count, so a black pixel that touches white only diagonally
    // is not an edge.
    const std::array<std::array<int, 2>, 4> neighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    int edgePixels = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (mask(frame, x, y) != kBlack) {
                    continue;
                }
                const bool edge = std::any_of(neighbours.begin(), neighbours.end(), [&](auto d) {
                    const int nx = x + d[0], ny = y + d[1];
                    // A black pixel on the cell's border counts as an edge without reading past
                    // the cell, where another frame's mask lies.
                    return nx < 0 || ny < 0 || nx >= kCell || ny >= kCell ||
                           mask(frame, nx, ny) == kWhite;
                });
                if (!edge) {
                    continue;
                }
                ++edgePixels;
                const std::uint32_t c = picture(frame, x, y);
                // A pixel fails only when all three channels reach 224. So 0xF0F0F0 fails, while
                // 0xFFFF00 passes because its blue is 0.
                EXPECT_FALSE(red(c) >= kNearWhite && green(c) >= kNearWhite &&
                             blue(c) >= kNearWhite)
                    << "frame " << frame << " at " << at(x, y) << " is " << std::hex << c;
            }
        }
    }
    // This also fails if the masks are so bare that the loop checked almost nothing.
    EXPECT_GT(edgePixels, 4 * 200);  // the outline of a 119 x 104 shape, in four frames
}

TEST(SaucerSheet, FramesAreAlikeOutsideTheLightBandAndDifferInIt) {
    int differing = 0;
    for (int frame = 1; frame < kFrames; ++frame) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const bool same = picture(frame, x, y) == picture(0, x, y);
                // Rows 75 to 105 inclusive may differ from frame 0. A change in any other row
                // fails at once.
                if (y < kBandTop || y > kBandBottom) {
                    ASSERT_TRUE(same) << "frame " << frame << " at " << at(x, y);
                } else if (!same) {
                    ++differing;
                }
            }
        }
    }
    // At least one pixel inside the band must change in one of frames 1 to 3.
    EXPECT_GT(differing, 0);
}

enum class Hue { Red, Yellow, Green, Blue, None };

// Used only in failure messages, so that a wrong hue is reported by name.
const char* name(Hue hue) {
    switch (hue) {
        case Hue::Red:
            return "red";
        case Hue::Yellow:
            return "yellow";
        case Hue::Green:
            return "green";
        case Hue::Blue:
            return "blue";
        case Hue::None:
            break;
    }
    return "no clear colour";
}

// The named hue nearest to the colour's, or None for a greyish colour or one between names.
Hue classify(double r, double g, double b) {
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    // Greyish colours give None. For example, the mean (200, 180, 170) has a spread of (200 - 170)
    // / 200 = 0.15, below 0.25. The check high <= 0 keeps black from dividing by zero.
    if (high <= 0 || (high - low) / high < 0.25) {
        return Hue::None;
    }
    double degrees;
    // The largest channel picks the branch. For (240, 200, 40), red is highest, so degrees = 60 *
    // (200 - 40) / 200 = 48, which lies in yellow's window.
    if (high == r) {
        degrees = 60.0 * (g - b) / (high - low);
    } else if (high == g) {
        degrees = 60.0 * (2.0 + (b - r) / (high - low));
    } else {
        degrees = 60.0 * (4.0 + (r - g) / (high - low));
    }
    // Adding 360 before fmod turns a negative result from the red branch into its positive angle,
    // for example -20 into 340.
    degrees = std::fmod(degrees + 360.0, 360.0);
    // Red sits at both 0 and 360, so angles near 360 still reach it. Hues between 85 and 95, 155
    // and 185, or 245 and 330 match no window and give None.
    const std::array<std::pair<double, Hue>, 5> named = {{{0.0, Hue::Red},
                                                          {55.0, Hue::Yellow},
                                                          {125.0, Hue::Green},
                                                          {215.0, Hue::Blue},
                                                          {360.0, Hue::Red}}};
    // The first match wins, so angles from 25 to 30 fall in both the red and the yellow windows
    // and give Red.
    for (const auto& [centre, hue] : named) {
        if (std::abs(degrees - centre) <= 30.0) {
            return hue;
        }
    }
    return Hue::None;
}

TEST(SaucerSheet, LightsCycleYellowGreenBlueRed) {
    struct Case {
        int frame;
        std::array<Hue, 3> leftToRight;
    };
    // Light k at frame f shows the colour that light 0 has at frame f + k (mod 4). Light 0 steps
    // through yellow, green, blue and red in turn.
    const std::array<Case, kFrames> cases = {{
        {0, {Hue::Yellow, Hue::Green, Hue::Blue}},
        {1, {Hue::Green, Hue::Blue, Hue::Red}},
        {2, {Hue::Blue, Hue::Red, Hue::Yellow}},
        {3, {Hue::Red, Hue::Yellow, Hue::Green}},
    }};

    // The lights are the pixels that change between frames; a third of the cell's width each.
    auto changes = [](int x, int y) {
        // A pixel counts as a light if any frame differs from frame 0 there. It then enters the
        // mean of every frame, including the frames where it stays the same.
        for (int frame = 1; frame < kFrames; ++frame) {
            if (picture(frame, x, y) != picture(0, x, y)) {
                return true;
            }
        }
        return false;
    };
    for (const Case& c : cases) {
        for (int light = 0; light < 3; ++light) {
            SCOPED_TRACE("frame " + std::to_string(c.frame) + ", light " + std::to_string(light));
            double r = 0, g = 0, b = 0;
            int count = 0;
            for (int y = kBandTop; y <= kBandBottom; ++y) {
                // The thirds come from integer division: columns 0 to 39, 40 to 79 and 80 to 119.
                for (int x = light * kCell / 3; x < (light + 1) * kCell / 3; ++x) {
                    if (changes(x, y)) {
                        const std::uint32_t p = picture(c.frame, x, y);
                        r += red(p);
                        g += green(p);
                        b += blue(p);
                        ++count;
                    }
                }
            }
            ASSERT_GT(count, 50) << "no light found";
            // The hue is classified from the light's mean channels, not pixel by pixel.
            const Hue seen = classify(r / count, g / count, b / count);
            EXPECT_EQ(seen, c.leftToRight[light])
                << "saw " << name(seen) << ", mean (" << r / count << ", " << g / count << ", "
                << b / count << "), wanted " << name(c.leftToRight[light]);
        }
    }
}

// Where the drawn saucer left the sky wrong, or "" when nowhere.
std::string firstWrongPixel(const Surface& drawn, const Surface& shownMask,
                            const Surface& shownPicture) {
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const std::uint32_t m = shownMask.pixel(x, y);
            // Outside the destination rectangle, shownMask is white, so the margin must stay
            // exactly kSky as well.
            const std::uint32_t want = m == kWhite ? kSky : shownPicture.pixel(x, y);
            // The mask is checked before the colour. A mask pixel that is neither black nor white
            // is reported even where the drawn pixel happens to match.
            if (m != kWhite && m != kBlack) {
                return at(x, y) + ": mask not black or white";
            }
            if (drawn.pixel(x, y) != want) {
                std::ostringstream out;
                out << at(x, y) << ": " << std::hex << drawn.pixel(x, y) << " instead of " << want;
                return out.str();
            }
        }
    }
    return "";
}

TEST(SaucerSheet, DrawnAtFullSizeShowsThePictureOnlyInsideTheOutline) {
    constexpr int kMargin = 6;
    // A 6-pixel margin gives a 132 x 132 sky, so anything drawn outside the cell lands on pixels
    // that are checked.
    constexpr int kSide = kCell + 2 * kMargin;
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Surface sky(kSide, kSide, kSky);
        // Source row kCell selects the mask, and row 0 below selects the picture. The mask pass
        // comes first, so SrcInvert XORs the picture into black inside the outline and into NOT
        // sky outside it.
        bitBlt(sky, {kMargin, kMargin, kCell, kCell}, sheet(), {frame * kCell, kCell},
               RasterOp::SrcErase);
        bitBlt(sky, {kMargin, kMargin, kCell, kCell}, sheet(), {frame * kCell, 0},
               RasterOp::SrcInvert);
        // What each pass would have shown on its own, white (no saucer) around the cell.
        Surface shownMask(kSide, kSide, kWhite);
        Surface shownPicture(kSide, kSide, kWhite);
        // SrcCopy onto white records what each pass drew, with white left around the cell, which
        // is the form firstWrongPixel expects.
        bitBlt(shownMask, {kMargin, kMargin, kCell, kCell}, sheet(), {frame * kCell, kCell},
               RasterOp::SrcCopy);
        bitBlt(shownPicture, {kMargin, kMargin, kCell, kCell}, sheet(), {frame * kCell, 0},
               RasterOp::SrcCopy);
        EXPECT_EQ(firstWrongPixel(sky, shownMask, shownPicture), "");
    }
}

// Shrinking merges pixels with AND in both passes, so a destination pixel whose merged mask is
// white drew only white picture pixels and must keep the sky exactly.
TEST(SaucerSheet, StretchedToAnySizeOrMirroredLeavesNoSpecksOnTheSky) {
    constexpr int kMargin = 3;
    struct Flip {
        bool across;
        bool upDown;
    };
    const std::array<Flip, 4> flips = {
        {{false, false}, {true, false}, {false, true}, {true, true}}};
    // Sizes from 5 to 125 cover shrinking the 120-pixel cell and enlarging it slightly.
    for (int size = 5; size <= 125; ++size) {
        for (std::size_t f = 0; f < flips.size(); ++f) {
            // Every size plain and mirrored across; turned upside down at a few sizes only.
            if (flips[f].upDown && size % 30 != 5) {
                continue;
            }
            // The frame cycles with size, so size 7 draws frame 3.
            const int frame = size % kFrames;
            const int side = size + 2 * kMargin;
            // A mirrored draw has its origin on the far edge and a negative extent. Across at size
            // 10, x = 13 and w = -10, which covers columns 3 to 12.
            const int x = flips[f].across ? kMargin + size : kMargin;
            const int y = flips[f].upDown ? kMargin + size : kMargin;
            const int w = flips[f].across ? -size : size;
            const int h = flips[f].upDown ? -size : size;
            SCOPED_TRACE("size " + std::to_string(w) + " x " + std::to_string(h) + ", frame " +
                         std::to_string(frame));

            Surface sky(side, side, kSky);
            // All four stretches use the same rectangles and AndScans, so shownMask and
            // shownPicture merge pixels exactly as the two passes do.
            stretchBlt(sky, {x, y, w, h}, sheet(), {frame * kCell, kCell, kCell, kCell},
                       RasterOp::SrcErase, StretchMode::AndScans);
            stretchBlt(sky, {x, y, w, h}, sheet(), {frame * kCell, 0, kCell, kCell},
                       RasterOp::SrcInvert, StretchMode::AndScans);
            Surface shownMask(side, side, kWhite);
            Surface shownPicture(side, side, kWhite);
            stretchBlt(shownMask, {x, y, w, h}, sheet(), {frame * kCell, kCell, kCell, kCell},
                       RasterOp::SrcCopy, StretchMode::AndScans);
            stretchBlt(shownPicture, {x, y, w, h}, sheet(), {frame * kCell, 0, kCell, kCell},
                       RasterOp::SrcCopy, StretchMode::AndScans);
            const std::string wrong = firstWrongPixel(sky, shownMask, shownPicture);
            // ASSERT stops the loops at the first failing size and flip, and SCOPED_TRACE names
            // them in the failure.
            ASSERT_EQ(wrong, "");
        }
    }
}

}  // namespace
}  // namespace mirenza
