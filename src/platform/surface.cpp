#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/run_time_error.h"

namespace mirenza {
namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFF;

std::vector<std::uint32_t> allocatePixels(std::int32_t width, std::int32_t height,
                                          std::uint32_t fill) {
    if (width < 0 || height < 0) {
        throw RunTimeError(RunTimeFault::SurfaceSizeInvalid);
    }
    // On a 32-bit size_t the product could wrap and allocate far too little; compare first.
    const std::uint64_t count =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    std::vector<std::uint32_t> pixels;
    try {
        if (count > pixels.max_size()) {
            throw std::bad_alloc();
        }
        pixels.assign(static_cast<std::size_t>(count), fill & kColourBits);
    } catch (const std::bad_alloc&) {
        throw RunTimeError(RunTimeFault::OutOfMemory);
    }
    return pixels;
}

// A half-open range of indices into a blit rectangle, kept in 64 bits so that sums of int32
// coordinates and extents cannot overflow.
struct Span {
    std::int64_t begin;
    std::int64_t end;

    bool empty() const { return begin >= end; }
};

Span intersect(Span a, Span b) {
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// The indices k in [0, count) whose coordinate base + step * k (step is +1 or -1) lies in
// [0, limit). Clipping this way never walks the indices, so huge extents cost nothing.
Span indicesInside(std::int64_t base, std::int64_t step, std::int64_t limit, std::int64_t count) {
    const Span inside = step > 0 ? Span{-base, limit - base} : Span{base - limit + 1, base + 1};
    return intersect(inside, {0, count});
}

// Both inputs have a zero top byte, so every result has one too; no masking is needed.
template <RasterOp Op>
std::uint32_t applyOp(std::uint32_t s, std::uint32_t d) {
    if constexpr (Op == RasterOp::SrcCopy) {
        return s;
    } else if constexpr (Op == RasterOp::SrcErase) {
        return s & ~d;
    } else {
        return s ^ d;
    }
}

// Turns the run-time raster operation into a compile-time one so that the per-pixel loops carry
// no switch.
template <typename Body>
void withRasterOp(RasterOp op, Body&& body) {
    switch (op) {
        case RasterOp::SrcCopy:
            body(std::integral_constant<RasterOp, RasterOp::SrcCopy>{});
            return;
        case RasterOp::SrcErase:
            body(std::integral_constant<RasterOp, RasterOp::SrcErase>{});
            return;
        case RasterOp::SrcInvert:
            body(std::integral_constant<RasterOp, RasterOp::SrcInvert>{});
            return;
    }
    throw RunTimeError(RunTimeFault::RasterOperationUnknown);
}

template <typename Body>
void withStretchMode(StretchMode mode, Body&& body) {
    switch (mode) {
        case StretchMode::AndScans:
            body(std::integral_constant<StretchMode, StretchMode::AndScans>{});
            return;
        case StretchMode::OrScans:
            body(std::integral_constant<StretchMode, StretchMode::OrScans>{});
            return;
    }
    throw RunTimeError(RunTimeFault::StretchModeUnknown);
}

std::size_t offsetOf(const Surface& surface, std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(y * surface.stride() + x);
}

template <RasterOp Op>
void blendRow(std::uint32_t* d, const std::uint32_t* s, std::int64_t count, bool rightToLeft) {
    if (rightToLeft) {
        for (std::int64_t k = count - 1; k >= 0; --k) {
            d[k] = applyOp<Op>(s[k], d[k]);
        }
    } else {
        for (std::int64_t k = 0; k < count; ++k) {
            d[k] = applyOp<Op>(s[k], d[k]);
        }
    }
}

// One axis of a stretch: where destination index i and source index j land, and which of them
// fall inside their surfaces.
struct AxisMap {
    std::int64_t dstBase;
    std::int64_t dstStep;
    std::int64_t dstCount;
    Span dstInside;
    std::int64_t srcBase;
    std::int64_t srcStep;
    std::int64_t srcCount;
    Span srcInside;

    std::int64_t dstCoord(std::int64_t i) const { return dstBase + dstStep * i; }
    std::int64_t srcCoord(std::int64_t j) const { return srcBase + srcStep * j; }
};

AxisMap mapAxis(std::int32_t pos, std::int32_t extent, std::int32_t dstLimit, std::int32_t srcPos,
                std::int32_t srcExtent, std::int32_t srcLimit) {
    AxisMap axis{};
    // A negative extent starts one pixel before the given corner and runs backwards.
    axis.dstStep = extent > 0 ? 1 : -1;
    axis.dstBase = extent > 0 ? std::int64_t{pos} : std::int64_t{pos} - 1;
    axis.dstCount = extent > 0 ? std::int64_t{extent} : -std::int64_t{extent};
    axis.dstInside = indicesInside(axis.dstBase, axis.dstStep, dstLimit, axis.dstCount);
    axis.srcStep = srcExtent > 0 ? 1 : -1;
    axis.srcBase = srcExtent > 0 ? std::int64_t{srcPos} : std::int64_t{srcPos} - 1;
    axis.srcCount = srcExtent > 0 ? std::int64_t{srcExtent} : -std::int64_t{srcExtent};
    axis.srcInside = indicesInside(axis.srcBase, axis.srcStep, srcLimit, axis.srcCount);
    return axis;
}

// Yields the source span of consecutive destination indices. floor(i * S / W) is carried as
// quotient and remainder, so the walk needs no division per pixel and stays exact: the exactness
// is what keeps neighbouring pieces of one picture in register.
class SpanWalker {
public:
    SpanWalker(const AxisMap& axis, std::int64_t first)
        : dstCount_(axis.dstCount),
          stepQuotient_(axis.srcCount / axis.dstCount),
          stepRemainder_(axis.srcCount % axis.dstCount),
          quotient_(first * axis.srcCount / axis.dstCount),
          remainder_(first * axis.srcCount % axis.dstCount) {}

    Span next() {
        const std::int64_t begin = quotient_;
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= dstCount_) {
            ++quotient_;
            remainder_ -= dstCount_;
        }
        return {begin, std::max(quotient_, begin + 1)};
    }

private:
    std::int64_t dstCount_;
    std::int64_t stepQuotient_;
    std::int64_t stepRemainder_;
    std::int64_t quotient_;
    std::int64_t remainder_;
};

template <StretchMode Mode>
std::uint32_t merge(std::uint32_t a, std::uint32_t b) {
    return Mode == StretchMode::AndScans ? a & b : a | b;
}

// Where the source pixels of one destination column lie: offset from the start of a source row,
// and how many there are (0 when none lies inside the source).
struct ColumnSource {
    std::int64_t offset;
    std::int64_t count;
};

struct ColumnTable {
    std::vector<ColumnSource> columns;
    // Every column takes exactly one source pixel, as when a picture is enlarged.
    bool oneToEach = true;
};

// Every row of a stretch maps its columns the same way, so the mapping is worked out once per
// stretch, into a table that lives as long as the thread and only grows: repeated stretches of
// one size allocate nothing.
const ColumnTable& columnSources(const AxisMap& cols) {
    thread_local ColumnTable table;
    table.columns.clear();
    table.oneToEach = true;
    SpanWalker walker(cols, cols.dstInside.begin);
    for (std::int64_t c = cols.dstInside.begin; c < cols.dstInside.end; ++c) {
        const Span srcCols = intersect(walker.next(), cols.srcInside);
        const std::int64_t count = srcCols.empty() ? 0 : srcCols.end - srcCols.begin;
        table.columns.push_back({count == 0 ? 0 : cols.srcCoord(srcCols.begin), count});
        table.oneToEach = table.oneToEach && count == 1;
    }
    return table;
}

template <RasterOp Op, StretchMode Mode>
void stretchRows(Surface& dst, const Surface& src, const AxisMap& cols, const AxisMap& rows) {
    const std::uint32_t* const source = src.data();
    const std::int64_t srcRowStep = rows.srcStep * src.stride();
    const ColumnTable& table = columnSources(cols);
    const std::vector<ColumnSource>& columns = table.columns;
    SpanWalker rowWalker(rows, rows.dstInside.begin);
    for (std::int64_t i = rows.dstInside.begin; i < rows.dstInside.end; ++i) {
        const Span srcRows = intersect(rowWalker.next(), rows.srcInside);
        if (srcRows.empty()) {
            continue;
        }
        const std::int64_t firstRow = rows.srcCoord(srcRows.begin) * src.stride();
        const std::int64_t rowCount = srcRows.end - srcRows.begin;
        std::uint32_t* const target = dst.data() + offsetOf(dst, 0, rows.dstCoord(i));
        std::uint32_t* const targetFirst = target + cols.dstCoord(cols.dstInside.begin);
        if (rowCount == 1 && table.oneToEach) {
            const std::uint32_t* const sourceRow = source + firstRow;
            for (std::size_t n = 0; n < columns.size(); ++n) {
                std::uint32_t& d = targetFirst[static_cast<std::int64_t>(n) * cols.dstStep];
                d = applyOp<Op>(sourceRow[columns[n].offset], d);
            }
            continue;
        }
        for (std::size_t n = 0; n < columns.size(); ++n) {
            const ColumnSource column = columns[n];
            if (column.count == 0) {
                continue;
            }
            const std::int64_t first = firstRow + column.offset;
            std::uint32_t merged = source[first];
            // A single source pixel skips the loops; merging the first pixel once more in them
            // changes nothing for AND or OR.
            if (rowCount > 1 || column.count > 1) {
                for (std::int64_t r = 0; r < rowCount; ++r) {
                    for (std::int64_t k = 0; k < column.count; ++k) {
                        merged =
                            merge<Mode>(merged, source[first + r * srcRowStep + k * cols.srcStep]);
                    }
                }
            }
            std::uint32_t& d = targetFirst[static_cast<std::int64_t>(n) * cols.dstStep];
            d = applyOp<Op>(merged, d);
        }
    }
}

}  // namespace

Surface::Surface(std::int32_t width, std::int32_t height, std::int32_t stride,
                 std::vector<std::uint32_t> owned, std::uint32_t* pixels)
    : width_(width), height_(height), stride_(stride), owned_(std::move(owned)), pixels_(pixels) {}

Surface::Surface(std::int32_t width, std::int32_t height, std::uint32_t fill)
    : width_(width),
      height_(height),
      stride_(width),
      owned_(allocatePixels(width, height, fill)),
      pixels_(owned_.data()) {}

Surface Surface::borrow(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
                        std::int32_t stride) {
    if (width < 0 || height < 0 || stride < width) {
        throw RunTimeError(RunTimeFault::SurfaceSizeInvalid);
    }
    return Surface(width, height, stride, {}, pixels);
}

Surface::Surface(const Surface& other) : Surface(other.width_, other.height_) {
    for (std::int32_t y = 0; y < height_; ++y) {
        std::copy_n(other.row(y), width_, row(y));
    }
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        *this = Surface(other);
    }
    return *this;
}

Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      owned_(std::move(other.owned_)),
      pixels_(std::exchange(other.pixels_, nullptr)) {
    other.owned_.clear();
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
        owned_ = std::move(other.owned_);
        pixels_ = std::exchange(other.pixels_, nullptr);
        other.owned_.clear();
    }
    return *this;
}

std::uint32_t Surface::pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw RunTimeError(RunTimeFault::PixelOutsideSurface);
    }
    return pixels_[offsetOf(*this, x, y)];
}

void Surface::setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[offsetOf(*this, x, y)] = colour & kColourBits;
}

void Surface::resize(std::int32_t width, std::int32_t height) {
    if (width == width_ && height == height_) {
        return;
    }
    *this = Surface(width, height);
}

void Surface::clear(std::uint32_t colour) {
    for (std::int32_t y = 0; y < height_; ++y) {
        std::fill_n(row(y), width_, colour & kColourBits);
    }
}

void bitBlt(Surface& dst, const Rect& to, const Surface& src, Point from, RasterOp op) {
    const std::int32_t x = to.left, y = to.top, w = to.width, h = to.height;
    const std::int32_t sx = from.x, sy = from.y;
    withRasterOp(op, [&](auto opConstant) {
        constexpr RasterOp Op = decltype(opConstant)::value;
        if (w <= 0 || h <= 0) {
            return;
        }
        const Span cols =
            intersect(indicesInside(x, 1, dst.width(), w), indicesInside(sx, 1, src.width(), w));
        const Span rows =
            intersect(indicesInside(y, 1, dst.height(), h), indicesInside(sy, 1, src.height(), h));
        if (cols.empty() || rows.empty()) {
            return;
        }
        const std::int64_t count = cols.end - cols.begin;
        // Within one surface, rows never share memory, so an overlapping copy only has to pick
        // the row order, and within a shared row the pixel order, that reads before it writes.
        const bool sameSurface = &dst == &src;
        const bool bottomUp = sameSurface && y > sy;
        const bool rightToLeft = sameSurface && y == sy && x > sx;
        for (std::int64_t n = 0; n < rows.end - rows.begin; ++n) {
            const std::int64_t r = bottomUp ? rows.end - 1 - n : rows.begin + n;
            std::uint32_t* const d = dst.data() + offsetOf(dst, x + cols.begin, y + r);
            const std::uint32_t* const s = src.data() + offsetOf(src, sx + cols.begin, sy + r);
            if constexpr (Op == RasterOp::SrcCopy) {
                const auto bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
                if (sameSurface) {
                    std::memmove(d, s, bytes);
                } else {
                    std::memcpy(d, s, bytes);
                }
            } else {
                blendRow<Op>(d, s, count, rightToLeft);
            }
        }
    });
}

void stretchBlt(Surface& dst, const Rect& to, const Surface& src, const Rect& from, RasterOp op,
                StretchMode mode) {
    const std::int32_t x = to.left, y = to.top, w = to.width, h = to.height;
    const std::int32_t sx = from.left, sy = from.top, sw = from.width, sh = from.height;
    withRasterOp(op, [&](auto opConstant) {
        withStretchMode(mode, [&](auto modeConstant) {
            if (w == 0 || h == 0 || sw == 0 || sh == 0) {
                return;
            }
            const AxisMap cols = mapAxis(x, w, dst.width(), sx, sw, src.width());
            const AxisMap rows = mapAxis(y, h, dst.height(), sy, sh, src.height());
            if (cols.dstInside.empty() || rows.dstInside.empty() || cols.srcInside.empty() ||
                rows.srcInside.empty()) {
                return;
            }
            stretchRows<decltype(opConstant)::value, decltype(modeConstant)::value>(dst, src, cols,
                                                                                    rows);
        });
    });
}

}  // namespace mirenza
