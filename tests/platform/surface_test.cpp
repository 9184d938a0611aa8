/*
 * Tests Surface, a buffer of 24-bit pixels that either owns its memory or borrows rows from
 * elsewhere, and the bitBlt and stretchBlt routines that combine source pixels into a destination
 * rectangle. The helpers build surfaces from row lists and read them back as Pictures, so a failed
 * comparison prints both images, and noise fills surfaces with colours that expose a pixel taken
 * from the wrong place. referenceStretch states the clipping, mirroring and merging rule by brute
 * force, and the clipping tests hold both blits to it across extreme coordinates. Further tests
 * cover raster operations, transparent drawing by a mask pass and then a picture pass, AND and OR
 * merging when shrinking, and the seamless joining of separately stretched panorama pieces.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The extreme 32-bit values feed size and clipping arithmetic whose sums and products would
// overflow if done in 32 bits.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Rows of pixels, top row first; comparing these prints the whole picture on a mismatch.
using Picture = std::vector<std::vector<std::uint32_t>>;

Surface makeSurface(const Picture& rows) {
    // The width comes from the first row, so every row must be as long as the first; an empty list
    // gives a surface with no pixels.
    Surface surface(rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size()),
                    static_cast<std::int32_t>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            surface.setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                             rows[y][x]);
        }
    }
    return surface;
}

Picture pictureOf(const Surface& surface) {
    // Pictures are indexed [y][x], row first.
    Picture rows(surface.height(), std::vector<std::uint32_t>(surface.width()));
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            rows[y][x] = surface.pixel(x, y);
        }
    }
    return rows;
}

// Distinct, bit-rich 24-bit colours, so that a pixel taken from or merged with the wrong place
// shows up as a different value.
std::uint32_t noise(std::uint32_t n) {
    // The multiplication wraps modulo 2^32, and the shift drops the low 8 bits before keeping 24,
    // so neighbouring n give unrelated colours; the +1 keeps n = 0 from giving black.
    return ((n + 1) * 2654435761u >> 8) & kWhite;
}

Surface noiseSurface(std::int32_t width, std::int32_t height) {
    Surface surface(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // The row-major index y * width + x gives each pixel its own n.
            surface.setPixel(x, y, noise(static_cast<std::uint32_t>(y * width + x)));
        }
    }
    return surface;
}

// The stretch rule stated pixel by pixel without any clipping arithmetic: every destination
// pixel inside dst looks at every source pixel inside src and merges those whose index lies in
// its span. Only usable on tiny surfaces, which is all the tests need.
Picture referenceStretch(Picture dst, std::int64_t x, std::int64_t y, std::int64_t w,
                         std::int64_t h, const Picture& src, std::int64_t sx, std::int64_t sy,
                         std::int64_t sw, std::int64_t sh, StretchMode mode) {
    // For a positive extent the rectangle runs from pos rightwards and indices count from pos; for
    // a negative extent it covers pos + extent to pos - 1 and indices count back from pos - 1,
    // which is how mirroring is expressed. Example: pos 6 and extent -5 cover 1..5, with coord 5
    // giving index 0 and coord 1 giving index 4.
    const auto index = [](std::int64_t coord, std::int64_t pos, std::int64_t extent) {
        return extent > 0 ? coord - pos : pos - 1 - coord;
    };
    // Destination index i of n takes source indices first to last - 1, where first = i*s/n and
    // last = (i+1)*s/n, raised to first + 1 if needed so that enlarging repeats pixels. For 3 to 5
    // this gives 0,0,1,1,2; for 3 to 2 it gives {0} and {1,2}. n must not be zero; the 64-bit
    // products do not overflow for any 32-bit inputs.
    const auto covers = [](std::int64_t i, std::int64_t k, std::int64_t extent,
                           std::int64_t srcExtent) {
        const std::int64_t n = extent < 0 ? -extent : extent;
        const std::int64_t s = srcExtent < 0 ? -srcExtent : srcExtent;
        const std::int64_t first = i * s / n;
        const std::int64_t last = std::max(first + 1, (i + 1) * s / n);
        // A source index outside 0..s-1, that is, a pixel lying outside the source rectangle,
        // never matches, because first is never negative and last never exceeds s.
        return i >= 0 && i < n && k >= first && k < last;
    };
    for (std::size_t dy = 0; dy < dst.size(); ++dy) {
        for (std::size_t dx = 0; dx < dst[dy].size(); ++dx) {
            const std::int64_t i = index(static_cast<std::int64_t>(dx), x, w);
            const std::int64_t j = index(static_cast<std::int64_t>(dy), y, h);
            // Only pixels that exist in src are looped over, so the parts of the source rectangle
            // that lie off the surface contribute nothing.
            std::vector<std::uint32_t> covered;
            for (std::size_t cy = 0; cy < src.size(); ++cy) {
                for (std::size_t cx = 0; cx < src[cy].size(); ++cx) {
                    if (covers(i, index(static_cast<std::int64_t>(cx), sx, sw), w, sw) &&
                        covers(j, index(static_cast<std::int64_t>(cy), sy, sh), h, sh)) {
                        covered.push_back(src[cy][cx]);
                    }
                }
            }
            // A destination pixel that covers nothing is left as it was; this is how clipping
            // shows in the expected picture. The fold starts from the first pixel, which merges
            // with itself harmlessly because a & a and a | a both equal a.
            if (!covered.empty()) {
                dst[dy][dx] =
                    std::accumulate(covered.begin(), covered.end(), covered.front(),
                                    [mode](std::uint32_t a, std::uint32_t b) {
                                        // Only the merge is modelled, so the reference matches the
                                        // blits only under SrcCopy.
                                        return mode == StretchMode::AndScans ? a & b : a | b;
                                    });
            }
        }
    }
    return dst;
}

std::int64_t countOf(const Surface& surface, std::uint32_t colour) {
    // The count runs over width * height contiguous pixels from data(), so it assumes rows are
    // packed with no gaps between them, as in surfaces that own their pixels.
    return std::count(surface.data(), surface.data() + surface.width() * surface.height(), colour);
}

TEST(Surface, StartsFilledRowMajorWithTheTopByteDropped) {
    // The top byte of a colour is discarded by the fill in the constructor, by setPixel and by
    // clear.
    Surface surface(4, 3, 0xFF123456);
    EXPECT_EQ(surface.width(), 4);
    EXPECT_EQ(surface.height(), 3);
    EXPECT_EQ(countOf(surface, 0x123456), 12);

    surface.setPixel(1, 2, 0xAB00FF00);
    EXPECT_EQ(surface.pixel(1, 2), 0x00FF00u);
    // data() is row-major with rows of width pixels: (1, 2) sits at 2 * 4 + 1.
    EXPECT_EQ(surface.data()[2 * 4 + 1], 0x00FF00u);

    surface.clear(0xFF000040);
    EXPECT_EQ(countOf(surface, 0x000040), 12);
}

TEST(Surface, RejectsNegativeAndUnallocatableSizes) {
    EXPECT_THROW(Surface(-1, 3), RunTimeError);
    EXPECT_THROW(Surface(3, -1), RunTimeError);
    // Both sizes negative must be rejected as well; kMax by kMax is too large to allocate and must
    // also throw rather than wrap around.
    EXPECT_THROW(Surface(kMin, kMin), RunTimeError);
    EXPECT_THROW(Surface(kMax, kMax), RunTimeError);
    // A zero width is allowed and gives a surface with no pixels.
    EXPECT_NO_THROW(Surface(0, 5));
}

TEST(Surface, ClipsWritesAndRejectsReadsOutside) {
    Surface surface(4, 3, 0x000040);
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {kMin, kMax}}) {
        // Writes outside the surface are silently dropped, while reads outside throw; the final
        // count shows that none of these writes landed anywhere.
        surface.setPixel(x, y, kWhite);
        EXPECT_THROW(surface.pixel(x, y), RunTimeError) << x << "," << y;
    }
    EXPECT_EQ(countOf(surface, 0x000040), 12);
}

TEST(Surface, ResizeGivesABlackSurfaceOrLeavesTheOldOneOnError) {
    Surface surface(4, 3, kWhite);
    // Resizing discards the old pixels and leaves every pixel black.
    surface.resize(6, 2);
    EXPECT_EQ(surface.width(), 6);
    EXPECT_EQ(surface.height(), 2);
    EXPECT_EQ(countOf(surface, kBlack), 12);

    surface.clear(0x000040);
    // A failing resize keeps both the old size and the old pixels.
    EXPECT_THROW(surface.resize(-6, 2), RunTimeError);
    EXPECT_EQ(surface.width(), 6);
    EXPECT_EQ(surface.height(), 2);
    EXPECT_EQ(countOf(surface, 0x000040), 12);
}

TEST(Surface, MovingLeavesAnEmptySurfaceBehind) {
    Surface from(4, 3, 0x000040);
    Surface to = std::move(from);
    EXPECT_EQ(countOf(to, 0x000040), 12);
    // A moved-from surface has no pixels, so any read from it throws; move assignment leaves the
    // source in the same state.
    EXPECT_EQ(from.width() * from.height(), 0);
    EXPECT_THROW(from.pixel(0, 0), RunTimeError);

    from = std::move(to);
    EXPECT_EQ(countOf(from, 0x000040), 12);
    EXPECT_EQ(to.width() * to.height(), 0);
    EXPECT_THROW(to.pixel(0, 0), RunTimeError);
}

// Memory lent by a window: rows of 6 pixels of which the surface uses 4, the rest belonging to
// nobody the drawing may touch.
TEST(Surface, BorrowedMemoryIsDrawnRowByRowAndLeftAloneBeyondTheWidth) {
    constexpr std::uint32_t kPadding = 0xABCDEF;
    std::vector<std::uint32_t> memory(6 * 3, kPadding);
    // Here the stride is 6 pixels per row in memory and the width is 4; a borrowed surface owns no
    // bytes.
    Surface lent = Surface::borrow(memory.data(), 4, 3, 6);
    EXPECT_EQ(lent.stride(), 6);
    EXPECT_EQ(lent.ownedBytes(), 0u);

    lent.clear(0x000040);
    lent.setPixel(3, 2, kWhite);
    const Surface source = noiseSurface(5, 3);
    // Source columns 1 and 2 are copied to lent columns 0 and 1.
    bitBlt(lent, {0, 0, 2, 3}, source, {1, 0}, RasterOp::SrcCopy);
    // Two source columns are shrunk into lent column 2 with the default mode. The expected AND of
    // both pixels, XORed with the cleared background, shows that the default mode merges by AND
    // and that SrcInvert is XOR.
    stretchBlt(lent, {2, 0, 1, 3}, source, {0, 0, 2, 3}, RasterOp::SrcInvert);

    for (std::int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(memory[y * 6 + 0], source.pixel(1, y));
        EXPECT_EQ(memory[y * 6 + 1], source.pixel(2, y));
        EXPECT_EQ(memory[y * 6 + 2], (source.pixel(0, y) & source.pixel(1, y)) ^ 0x000040u);
        EXPECT_EQ(memory[y * 6 + 3], y == 2 ? kWhite : 0x000040u);
        // Columns 4 and 5 of each row lie beyond the width and must keep their padding through
        // clear, setPixel and both blits.
        EXPECT_EQ(memory[y * 6 + 4], kPadding);
        EXPECT_EQ(memory[y * 6 + 5], kPadding);
    }
    EXPECT_EQ(pictureOf(lent)[2][3], kWhite);

    // A copy owns its pixels: drawing into it leaves the lent memory alone.
    Surface copy = lent;
    // A copy packs its rows, so its stride equals its width rather than the lent stride.
    EXPECT_EQ(copy.stride(), 4);
    EXPECT_EQ(pictureOf(copy), pictureOf(lent));
    copy.clear(kBlack);
    EXPECT_EQ(memory[0], source.pixel(1, 0));

    // A width wider than the stride, or a negative width, is rejected.
    EXPECT_THROW(Surface::borrow(memory.data(), 7, 2, 6), RunTimeError);
    EXPECT_THROW(Surface::borrow(memory.data(), -1, 2, 6), RunTimeError);
}

struct OpCase {
    RasterOp op;
    std::uint32_t source;
    std::uint32_t destination;
    std::uint32_t expected;
};

TEST(SurfaceRasterOp, CombinesEachPixelInBothBlits) {
    // The expected values derive as follows: SrcCopy gives S; SrcErase gives S & ~D, for example
    // 0xF0F0F0 & ~0x3C3C3C = 0xC0C0C0; SrcInvert gives S ^ D, for example 0xF0F0F0 ^ 0x3C3C3C =
    // 0xCCCCCC.
    const OpCase cases[] = {
        {RasterOp::SrcCopy, 0x123456, 0xABCDEF, 0x123456},
        {RasterOp::SrcErase, 0xFFFFFF, 0x000040, 0xFFFFBF},
        {RasterOp::SrcErase, 0x123456, 0x000000, 0x123456},
        {RasterOp::SrcErase, 0xF0F0F0, 0x3C3C3C, 0xC0C0C0},
        {RasterOp::SrcErase, 0x000000, 0xABCDEF, 0x000000},
        {RasterOp::SrcInvert, 0xFFFFFF, 0x000040, 0xFFFFBF},
        {RasterOp::SrcInvert, 0xF0F0F0, 0x3C3C3C, 0xCCCCCC},
        {RasterOp::SrcInvert, 0x123456, 0x123456, 0x000000},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << static_cast<std::uint32_t>(c.op)
                                          << " S=" << c.source << " D=" << c.destination);
        const Surface src(1, 1, c.source);
        Surface viaBitBlt(1, 1, c.destination);
        bitBlt(viaBitBlt, {0, 0, 1, 1}, src, {0, 0}, c.op);
        EXPECT_EQ(viaBitBlt.pixel(0, 0), c.expected);
        Surface viaStretch(1, 1, c.destination);
        stretchBlt(viaStretch, {0, 0, 1, 1}, src, {0, 0, 1, 1}, c.op);
        EXPECT_EQ(viaStretch.pixel(0, 0), c.expected);
    }
}

TEST(SurfaceRasterOp, RejectsUnknownOperationsAndModes) {
    const Surface src(2, 2);
    Surface dst(2, 2);
    // This value is not one of the supported operations; it, and mode 7, must throw rather than
    // draw anything.
    const auto unknownOp = static_cast<RasterOp>(0x00EE0086);
    EXPECT_THROW(bitBlt(dst, {0, 0, 2, 2}, src, {0, 0}, unknownOp), RunTimeError);
    EXPECT_THROW(stretchBlt(dst, {0, 0, 2, 2}, src, {0, 0, 2, 2}, unknownOp), RunTimeError);
    EXPECT_THROW(stretchBlt(dst, {0, 0, 2, 2}, src, {0, 0, 2, 2}, RasterOp::SrcCopy,
                            static_cast<StretchMode>(7)),
                 RunTimeError);
}

// A mask pass (black inside the outline, white outside) followed by a picture pass (the
// picture inside, white outside) draws the picture with the outside transparent.
void drawTransparent(Surface& sky, std::int32_t x, std::int32_t y, const Surface& mask,
                     const Surface& picture) {
    // SrcErase gives mask & ~sky: a black mask pixel zeroes the sky, while a white one inverts it.
    // The SrcInvert pass then XORs in the picture, so the outside becomes ~sky ^ white = sky and
    // the inside becomes 0 ^ picture. The picture must therefore be pure white wherever the mask
    // is white.
    bitBlt(sky, {x, y, mask.width(), mask.height()}, mask, {0, 0}, RasterOp::SrcErase);
    bitBlt(sky, {x, y, picture.width(), picture.height()}, picture, {0, 0}, RasterOp::SrcInvert);
}

TEST(SurfaceTransparentDrawing, KeepsTheSkyOutsideAndThePictureInside) {
    Surface sky = makeSurface({
        {0x000040, 0x000041, 0x000042, 0x000043},
        {0x000044, 0x000045, 0x000046, 0x000047},
        {0x000048, 0x000049, 0x00004A, 0x00004B},
    });
    const Surface mask = makeSurface({{kWhite, kBlack, kWhite}, {kBlack, kBlack, kWhite}});
    const Surface picture = makeSurface({{kWhite, 0x8090A0, kWhite}, {0xFAFAFA, 0x102030, kWhite}});
    drawTransparent(sky, 1, 1, mask, picture);
    // The mask and picture sit at (1, 1), so only their black-mask pixels, at (2, 1), (1, 2) and
    // (2, 2), change.
    EXPECT_EQ(pictureOf(sky), (Picture{
                                  {0x000040, 0x000041, 0x000042, 0x000043},
                                  {0x000044, 0x000045, 0x8090A0, 0x000047},
                                  {0x000048, 0xFAFAFA, 0x102030, 0x00004B},
                              }));
}

TEST(SurfaceTransparentDrawing, PictureColourOutsideTheOutlineInvertsTheSky) {
    const struct {
        std::uint32_t sky;
        std::uint32_t picture;
        std::uint32_t expected;
    } cases[] = {
        {0x000000, 0xFAFAFA, 0x050505},  // near white is not transparent: it shows nearly black
        {0x000000, 0xFF0000, 0x00FFFF},  // red turns cyan
        {0x000040, 0xFFFFFF, 0x000040},  // only pure white leaves the sky alone
    };
    for (const auto& c : cases) {
        Surface sky(1, 1, c.sky);
        // Under a white mask the result is ~sky ^ picture; for example, sky 0 with picture
        // 0xFAFAFA gives 0xFFFFFF ^ 0xFAFAFA = 0x050505.
        drawTransparent(sky, 0, 0, Surface(1, 1, kWhite), Surface(1, 1, c.picture));
        EXPECT_EQ(sky.pixel(0, 0), c.expected) << std::hex << c.picture;
    }
}

struct BlitCase {
    const char* what;
    std::int32_t x, y, w, h, sx, sy;
};

// Every case is checked against the pixel-by-pixel rule, and stretchBlt at 1:1 must agree.
TEST(BitBlt, ClipsToBothSurfacesAtEveryEdge) {
    const BlitCase cases[] = {
        {"inside", 1, 1, 2, 1, 0, 0},
        {"destination left", -2, 0, 4, 3, 0, 0},
        {"destination right", 2, 0, 4, 3, 0, 0},
        {"destination top", 0, -1, 4, 3, 0, 0},
        {"destination bottom", 0, 2, 4, 3, 0, 0},
        {"source left", 0, 0, 4, 3, -1, 0},
        {"source right", 0, 0, 3, 3, 3, 0},
        {"source top", 0, 0, 4, 3, 0, -2},
        {"source bottom", 0, 0, 4, 3, 0, 2},
        {"both corners at once", -1, 2, 4, 3, 2, -1},
        {"beyond destination", 4, 0, 4, 3, 0, 0},
        {"before destination", -4, -3, 4, 3, 0, 0},
        {"beyond source", 0, 0, 4, 3, 4, 3},
        {"huge extent", 0, 0, kMax, kMax, 0, 0},
        {"huge negative position", kMin, kMin, kMax, kMax, 0, 0},
        {"huge position", kMax, kMax, kMax, kMax, 0, 0},
        {"huge source position", 0, 0, kMax, kMax, kMin, kMax},
        {"huge offsets cancelling", kMin, kMin, kMax, kMax, kMin, kMin},
    };
    const Surface src = noiseSurface(4, 3);
    const Surface background(4, 3, 0x000040);
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // bitBlt is modelled as a stretch with equal extents on both sides, where each destination
        // pixel covers exactly one source pixel, so the AND mode has no effect.
        const Picture expected =
            referenceStretch(pictureOf(background), c.x, c.y, c.w, c.h, pictureOf(src), c.sx, c.sy,
                             c.w, c.h, StretchMode::AndScans);
        Surface viaBitBlt = background;
        bitBlt(viaBitBlt, {c.x, c.y, c.w, c.h}, src, {c.sx, c.sy}, RasterOp::SrcCopy);
        EXPECT_EQ(pictureOf(viaBitBlt), expected);
        Surface viaStretch = background;
        stretchBlt(viaStretch, {c.x, c.y, c.w, c.h}, src, {c.sx, c.sy, c.w, c.h},
                   RasterOp::SrcCopy);
        EXPECT_EQ(pictureOf(viaStretch), expected);
    }
}

TEST(BitBlt, CopiesTheOverlapOfBothSurfaces) {
    const Surface src = makeSurface({{1, 2, 3}, {4, 5, 6}});
    Surface dst(4, 3, 0x40);
    // Destination column -1 and rows 3 and beyond are clipped away; columns 0 and 1 receive source
    // columns 1 and 2, and rows 1 and 2 receive source rows 0 and 1.
    bitBlt(dst, {-1, 1, 3, 5}, src, {0, 0}, RasterOp::SrcCopy);
    EXPECT_EQ(pictureOf(dst),
              (Picture{{0x40, 0x40, 0x40, 0x40}, {2, 3, 0x40, 0x40}, {5, 6, 0x40, 0x40}}));
}

TEST(BitBlt, NonPositiveExtentsDrawNothing) {
    const Surface src = noiseSurface(4, 3);
    for (const auto& [w, h] : {std::pair{0, 3}, {4, 0}, {-4, 3}, {4, -3}, {kMin, kMin}}) {
        Surface dst(4, 3, 0x000040);
        // Unlike stretchBlt, bitBlt does not mirror on a negative extent; any width or height that
        // is not positive leaves the destination untouched.
        bitBlt(dst, {2, 2, w, h}, src, {0, 0}, RasterOp::SrcInvert);
        EXPECT_EQ(countOf(dst, 0x000040), 12) << w << "x" << h;
    }
}

// Scrolling a surface onto itself must read every pixel before overwriting it.
TEST(BitBlt, OverlappingCopyWithinOneSurfaceReadsBeforeWriting) {
    const BlitCase cases[] = {
        {"right", 1, 0, 4, 4, 0, 0}, {"left", 0, 0, 4, 4, 1, 0},     {"down", 0, 1, 4, 4, 0, 0},
        {"up", 0, 0, 4, 4, 0, 1},    {"diagonal", 1, 1, 3, 3, 0, 0},
    };
    // SrcInvert is included because it reads the destination too, so an overwrite before a read
    // would change its result as well.
    for (const RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcInvert}) {
        for (const BlitCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.what << " op " << static_cast<std::uint32_t>(op));
            Surface inPlace = noiseSurface(5, 5);
            Surface fromCopy = inPlace;
            const Surface copy = inPlace;
            // The same surface is both destination and source; the result must equal a blit from
            // an unchanged copy, whichever way the rectangles overlap.
            bitBlt(inPlace, {c.x, c.y, c.w, c.h}, inPlace, {c.sx, c.sy}, op);
            bitBlt(fromCopy, {c.x, c.y, c.w, c.h}, copy, {c.sx, c.sy}, op);
            EXPECT_EQ(pictureOf(inPlace), pictureOf(fromCopy));
        }
    }
}

struct MirrorCase {
    std::int32_t w, h, sx, sy, sw, sh;
    bool flipX, flipY;
    // For example, w = -5 at x = 6 covers columns 1..5, so left is 1; sw = -5 at sx = 5 reads
    // source columns 4 down to 0.
    std::int32_t left, top;  // corner of the covered 5x5 square
};

TEST(StretchBlt, NegativeExtentsMirror) {
    const MirrorCase cases[] = {
        {-5, 5, 0, 0, 5, 5, true, false, 1, 6},
        {5, -5, 0, 0, 5, 5, false, true, 6, 1},
        {-5, -5, 0, 0, 5, 5, true, true, 1, 1},
        {5, 5, 5, 5, -5, -5, true, true, 6, 6},      // a backwards source mirrors too
        {-5, -5, 5, 5, -5, -5, false, false, 1, 1},  // and two mirrors cancel
    };
    const Surface src = noiseSurface(5, 5);
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "w=" << c.w << " h=" << c.h << " sw=" << c.sw << " sh=" << c.sh);
        Surface dst(12, 12, 0x000040);
        stretchBlt(dst, {6, 6, c.w, c.h}, src, {c.sx, c.sy, c.sw, c.sh}, RasterOp::SrcCopy);
        for (std::int32_t y = 0; y < 12; ++y) {
            for (std::int32_t x = 0; x < 12; ++x) {
                const std::int32_t i = x - c.left;
                const std::int32_t j = y - c.top;
                const bool inside = i >= 0 && i < 5 && j >= 0 && j < 5;
                const std::uint32_t expected =
                    inside ? src.pixel(c.flipX ? 4 - i : i, c.flipY ? 4 - j : j) : 0x000040;
                ASSERT_EQ(dst.pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(StretchBlt, ZeroExtentDrawsNothing) {
    const Surface src = noiseSurface(4, 3);
    for (const auto& [w, h, sw, sh] : {std::tuple{0, 3, 4, 3},
                                       {4, 0, 4, 3},
                                       {4, 3, 0, 3},
                                       {4, 3, 4, 0},
                                       {kMin, 0, kMax, kMax}}) {
        Surface dst(4, 3, 0x000040);
        stretchBlt(dst, {0, 0, w, h}, src, {0, 0, sw, sh}, RasterOp::SrcInvert);
        EXPECT_EQ(countOf(dst, 0x000040), 12) << w << "," << h << "," << sw << "," << sh;
    }
}

struct MergeCase {
    const char* what;
    Picture source;
    std::int32_t w, h;
    StretchMode mode;
    Picture expected;
};

TEST(StretchBlt, ShrinkMergesAndEnlargeRepeats) {
    constexpr std::uint32_t a = 0x0F0F0F, b = 0x3C3C3C, c = 0xF0F0F0, d = 0x5A5A5A;
    const MergeCase cases[] = {
        {"black on white kept by AND",
         {{kWhite, kBlack, kWhite, kWhite}},
         2,
         1,
         StretchMode::AndScans,
         {{kBlack, kWhite}}},
        {"black on white lost by OR",
         {{kWhite, kBlack, kWhite, kWhite}},
         2,
         1,
         StretchMode::OrScans,
         {{kWhite, kWhite}}},
        {"rows merge too",
         {{kBlack}, {kWhite}, {kWhite}, {kBlack}},
         1,
         2,
         StretchMode::AndScans,
         {{kBlack}, {kBlack}}},
        {"uneven 3 to 2 AND", {{a, b, c}}, 2, 1, StretchMode::AndScans, {{a, b & c}}},
        {"uneven 3 to 2 OR", {{a, b, c}}, 2, 1, StretchMode::OrScans, {{a, b | c}}},
        {"2x2 to 1x1 AND", {{a, b}, {c, d}}, 1, 1, StretchMode::AndScans, {{a & b & c & d}}},
        {"2x2 to 1x1 OR", {{a, b}, {c, d}}, 1, 1, StretchMode::OrScans, {{a | b | c | d}}},
        {"uneven 3 to 5", {{a, b, c}}, 5, 1, StretchMode::AndScans, {{a, a, b, b, c}}},
        {"doubling",
         {{a, b}, {c, d}},
         4,
         4,
         StretchMode::OrScans,
         {{a, a, b, b}, {a, a, b, b}, {c, c, d, d}, {c, c, d, d}}},
    };
    for (const MergeCase& m : cases) {
        SCOPED_TRACE(m.what);
        const Surface src = makeSurface(m.source);
        Surface dst(m.w, m.h, 0x000040);
        // With the covers rule, 4 to 2 merges source pairs {0,1} and {2,3}, so AND keeps the black
        // pixel and OR loses it; 3 to 5 repeats pixels as 0,0,1,1,2.
        stretchBlt(dst, {0, 0, m.w, m.h}, src, {0, 0, src.width(), src.height()}, RasterOp::SrcCopy,
                   m.mode);
        EXPECT_EQ(pictureOf(dst), m.expected);
    }
}

TEST(StretchBlt, MergesOnlySourcePixelsInsideTheSource) {
    const Surface src = makeSurface({{0x0000FF, 0x00FF00}});
    for (const StretchMode mode : {StretchMode::AndScans, StretchMode::OrScans}) {
        Surface shrunk(1, 1, 0x000040);
        // The source rectangle spans columns 1..3, but only column 1 exists, so the single
        // destination pixel takes that pixel alone in either mode.
        stretchBlt(shrunk, {0, 0, 1, 1}, src, {1, 0, 3, 1}, RasterOp::SrcCopy, mode);
        EXPECT_EQ(shrunk.pixel(0, 0), 0x00FF00u);

        // The first two destination columns only have the column left of the source.
        Surface enlarged(4, 1, 0x000040);
        // Source columns -1 and 0 are enlarged into 4 destination columns: destination columns 0
        // and 1 map to the missing column -1 and stay as they were, while columns 2 and 3 repeat
        // column 0.
        stretchBlt(enlarged, {0, 0, 4, 1}, src, {-1, 0, 2, 1}, RasterOp::SrcCopy, mode);
        EXPECT_EQ(pictureOf(enlarged), (Picture{{0x000040, 0x000040, 0x0000FF, 0x0000FF}}));
    }
}

struct StretchCase {
    const char* what;
    std::int32_t x, y, w, h, sx, sy, sw, sh;
};

TEST(StretchBlt, ClipsToBothSurfacesForAnyCoordinates) {
    const StretchCase cases[] = {
        {"shrink inside", 0, 0, 2, 2, 0, 0, 5, 4},
        {"enlarge across right and bottom", 2, 1, 5, 4, 0, 0, 3, 2},
        {"across left and top", -3, -2, 6, 4, 0, 0, 5, 4},
        {"source across left and top", 0, 0, 4, 3, -2, -1, 5, 4},
        {"source across right and bottom", 0, 0, 3, 3, 3, 2, 4, 4},
        {"mirrored across left", 2, 0, -4, 3, 0, 0, 5, 4},
        {"mirrored across right", 6, 4, -4, -3, 0, 0, 5, 4},
        {"mirrored source across left", 0, 0, 4, 3, 1, 0, -3, 4},
        {"mirrored source across right", 0, 0, 4, 3, 7, 6, -4, -4},
        {"beyond destination", 4, 0, 3, 3, 0, 0, 5, 4},
        {"mirrored before destination", 0, 0, -3, 3, 0, 0, 5, 4},
        {"beyond source", 0, 0, 4, 3, 5, 0, 5, 4},
        {"huge extent before destination", kMin, 0, kMax, 3, 0, 0, 5, 4},
        {"huge enlargement", 0, 0, kMax, kMax, 0, 0, 5, 4},
        {"huge mirrored enlargement", kMax, kMax, kMin, kMin, 0, 0, 5, 4},
        {"huge shrink", 0, 0, 4, 3, 0, 0, kMax, kMax},
        {"huge mirrored shrink", 0, 0, 4, 3, kMax, kMax, kMin, kMin},
        {"huge everything", kMin, kMin, kMax, kMax, kMin, kMin, kMax, kMax},
    };
    const Surface src = noiseSurface(5, 4);
    const Surface background(4, 3, 0x000040);
    for (const StretchMode mode : {StretchMode::AndScans, StretchMode::OrScans}) {
        for (const StretchCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << " mode " << static_cast<int>(mode));
            Surface dst = background;
            stretchBlt(dst, {c.x, c.y, c.w, c.h}, src, {c.sx, c.sy, c.sw, c.sh}, RasterOp::SrcCopy,
                       mode);
            EXPECT_EQ(pictureOf(dst),
                      referenceStretch(pictureOf(background), c.x, c.y, c.w, c.h, pictureOf(src),
                                       c.sx, c.sy, c.sw, c.sh, mode));
        }
    }
}

// A 120x120 saucer: an oval hull plus a one-pixel antenna in column 37 from row 1 down. Neither
// column 37 nor row 1 is the first column or row of a shrunk cell, so a shrink that merely
// picked one pixel per cell would lose the antenna.
bool insideSaucer(std::int32_t x, std::int32_t y) {
    // The hull is an ellipse centred at (60, 80) with horizontal radius 45 and vertical radius 20.
    const double dx = (x - 60) / 45.0;
    const double dy = (y - 80) / 20.0;
    return dx * dx + dy * dy <= 1.0 || (x == 37 && y >= 1 && y <= 80);
}

TEST(StretchBlt, ShrunkMaskStaysBlackAndWhiteAndCoversThePicture) {
    Surface mask(120, 120, kWhite);
    Surface picture(120, 120, kWhite);
    for (std::int32_t y = 0; y < 120; ++y) {
        for (std::int32_t x = 0; x < 120; ++x) {
            if (insideSaucer(x, y)) {
                mask.setPixel(x, y, kBlack);
                // Every pixel inside the outline is non-white; the 0xFAFAFA pixels test colours
                // that are close to white.
                picture.setPixel(x, y, (x + y) % 7 == 0 ? 0xFAFAFA : noise(x * 120 + y) & 0xFFFF7F);
            }
        }
    }
    const struct {
        std::int32_t size;
        std::int32_t antennaX, antennaY;  // the cell holding the antenna tip at (37, 1)
    } cases[] = {{60, 18, 0}, {5, 1, 0}, {125, 39, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Surface smallMask(c.size, c.size, 0x000040);
        Surface smallPicture(c.size, c.size, 0x000040);
        // The default mode, AND, makes a cell black if any of its pixels is black, and it merges
        // only black and white, so the mask stays two-coloured.
        stretchBlt(smallMask, {0, 0, c.size, c.size}, mask, {0, 0, 120, 120}, RasterOp::SrcCopy);
        stretchBlt(smallPicture, {0, 0, c.size, c.size}, picture, {0, 0, 120, 120},
                   RasterOp::SrcCopy);
        EXPECT_EQ(smallMask.pixel(c.antennaX, c.antennaY), kBlack);
        EXPECT_EQ(countOf(smallMask, kBlack) + countOf(smallMask, kWhite), c.size * c.size);
        for (std::int32_t y = 0; y < c.size; ++y) {
            for (std::int32_t x = 0; x < c.size; ++x) {
                // With AND, a picture cell stays white only if all of its pixels are white, which
                // happens exactly where the mask cell holds no black pixel.
                ASSERT_EQ(smallMask.pixel(x, y) == kBlack, smallPicture.pixel(x, y) != kWhite)
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(StretchBlt, OrScansKeepsALoneStarThatAndScansDrops) {
    constexpr std::int32_t kSky = 2048;
    constexpr std::int32_t kScreen = 1600;
    Surface sky(kSky, 1, kBlack);
    Surface screen(kScreen, 1);
    std::int32_t droppedByAnd = 0;
    for (std::int32_t star = 0; star < kSky; ++star) {
        // The write at star - 1 erases the previous star; at star 0 it falls at -1 and is dropped.
        sky.setPixel(star - 1, 0, kBlack);
        sky.setPixel(star, 0, kWhite);
        screen.clear(kBlack);
        stretchBlt(screen, {0, 0, kScreen, 1}, sky, {0, 0, kSky, 1}, RasterOp::SrcCopy,
                   StretchMode::OrScans);
        // Shrinking 2048 to 1600, the covers rule gives each source column to exactly one screen
        // column, so OR shows every star exactly once.
        ASSERT_EQ(countOf(screen, kWhite), 1) << "star at " << star;
        screen.clear(kBlack);
        stretchBlt(screen, {0, 0, kScreen, 1}, sky, {0, 0, kSky, 1}, RasterOp::SrcCopy,
                   StretchMode::AndScans);
        droppedByAnd += countOf(screen, kWhite) == 0 ? 1 : 0;
    }
    // 448 screen columns take two sky columns each; AND darkens a star on either of them.
    EXPECT_EQ(droppedByAnd, 2 * (kSky - kScreen));
}

std::vector<std::uint32_t> columns(const Surface& surface, std::int32_t first, std::int32_t count) {
    std::vector<std::uint32_t> out;
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        // Rows are read at width spacing, so this assumes packed rows.
        const std::uint32_t* row = surface.data() + y * surface.width();
        // The chosen columns of each row are concatenated, top row first.
        out.insert(out.end(), row + first, row + first + count);
    }
    return out;
}

// The 3072-column panorama is drawn as pieces over a screen W wide: columns 0..2047 and
// 1024..3071 over 2W, 2048..3071 and 0..1023 over W. Where two pieces show the same columns,
// they must agree pixel for pixel, in both modes and at any screen width.
TEST(StretchBlt, PanoramaPiecesRegisterPixelForPixel) {
    const Surface panorama = noiseSurface(3072, 2);
    for (const std::int32_t w : {800, 1024, 1280, 1366, 1920}) {
        for (const StretchMode mode : {StretchMode::AndScans, StretchMode::OrScans}) {
            SCOPED_TRACE(::testing::Message() << "W=" << w << " mode " << static_cast<int>(mode));
            // Drawing each piece over two different backgrounds shows that it covers them fully.
            const auto piece = [&](std::int32_t first, std::int32_t count, std::int32_t width) {
                Surface overBlack(width, 2, kBlack);
                Surface overWhite(width, 2, kWhite);
                // If the piece left any pixel uncovered, the two backgrounds would show through
                // differently.
                for (Surface* out : {&overBlack, &overWhite}) {
                    stretchBlt(*out, {0, 0, width, 2}, panorama, {first, 0, count, 2},
                               RasterOp::SrcCopy, mode);
                }
                EXPECT_EQ(columns(overBlack, 0, width), columns(overWhite, 0, width));
                return overBlack;
            };
            const Surface front = piece(0, 2048, 2 * w);
            const Surface back = piece(1024, 2048, 2 * w);
            const Surface last = piece(2048, 1024, w);
            const Surface first = piece(0, 1024, w);
            // Stretching 2048 columns over 2W puts column 1024 exactly at W, since W*2048/(2W) =
            // 1024. From there, (W+i)*1024/W = 1024 + i*1024/W, so each half maps like a
            // 1024-column piece drawn over W.
            EXPECT_EQ(columns(front, w, w), columns(back, 0, w));
            EXPECT_EQ(columns(back, w, w), columns(last, 0, w));
            EXPECT_EQ(columns(front, 0, w), columns(first, 0, w));
        }
    }
}

}  // namespace
}  // namespace mirenza
