#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace mirenza {

// A picture the program draws into. Pixels are 0x00RRGGBB, row-major, each row stride() pixels
// after the one above. A surface owns its pixels, or draws into memory that the window layer
// lends it, so that a frame is composed where it goes to the screen. Every pixel keeps its top
// byte zero: the constructor, clear and setPixel drop the top byte, and the blits only ever
// produce 24-bit results from 24-bit inputs, which is what lets a plain copy run as memcpy.
// Code writing through data() must keep that rule.
class Surface {
public:
    // A negative size is a RunTimeError, and so is a size that cannot be allocated.
    Surface(std::int32_t width, std::int32_t height, std::uint32_t fill = 0);

    // A surface over memory it does not own, which must hold height rows of stride pixels
    // (stride >= width) and outlive the surface. A negative size or a short stride is a
    // RunTimeError.
    static Surface borrow(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
                          std::int32_t stride);

    // A copy owns its pixels, whatever the original does. A moved-from surface is 0 x 0, so
    // its size never claims pixels it no longer has.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::int32_t stride() const { return stride_; }

    // Reading outside the surface is a RunTimeError; a write outside it is clipped away, the
    // same as for every other drawing operation.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour);

    // Valid until the next resize.
    std::uint32_t* data() { return pixels_; }
    const std::uint32_t* data() const { return pixels_; }
    std::uint32_t* row(std::int32_t y) { return pixels_ + static_cast<std::int64_t>(y) * stride_; }
    const std::uint32_t* row(std::int32_t y) const {
        return pixels_ + static_cast<std::int64_t>(y) * stride_;
    }
    // The bytes of pixel memory the surface owns.
    std::size_t ownedBytes() const { return owned_.size() * sizeof(std::uint32_t); }

    // Changing the size gives the surface pixels of its own, cleared to black; on error the
    // surface is left as it was.
    void resize(std::int32_t width, std::int32_t height);
    void clear(std::uint32_t colour);

private:
    Surface(std::int32_t width, std::int32_t height, std::int32_t stride,
            std::vector<std::uint32_t> owned, std::uint32_t* pixels);

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t stride_;
    std::vector<std::uint32_t> owned_;
    std::uint32_t* pixels_;
};

// D is the destination pixel, S the source pixel; only the 24 colour bits of a result are kept.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,    // D = S
    SrcErase = 0x00440328,   // D = S AND (NOT D)
    SrcInvert = 0x00660046,  // D = S XOR D
};

// How a shrinking stretch merges the source pixels that fall onto one destination pixel.
enum class StretchMode {
    AndScans,  // a black outline on white survives the shrink (masks)
    OrScans,   // a one-pixel white star on black survives the shrink (skies)
};

// Both blits clip against both surfaces: a destination pixel is written only when it lies inside
// dst and has source pixels inside src; everything else in dst is left untouched. Any int32
// arguments are safe. An unknown raster operation or stretch mode is a RunTimeError.
//
// Copies the rectangle `to` of dst from the same-sized rectangle at `from` in src, one pixel to
// one pixel; a zero or negative extent draws nothing. dst and src may be the same surface;
// overlapping rectangles then copy as if the source had been read before any pixel was written.
void bitBlt(Surface& dst, const Rect& to, const Surface& src, Point from, RasterOp op);

// Stretches the rectangle `from` of src onto the rectangle `to` of dst. A negative extent on
// either side makes that rectangle run from the given corner towards lower coordinates (a width
// of -5 covers the five columns left of `left`, starting at left - 1), so opposite signs on the
// two sides mirror along that axis. A zero extent draws nothing.
//
// Destination column i (0-based, before mirroring) takes the source columns
// floor(i*|from.width|/|to.width|) up to but excluding floor((i+1)*|from.width|/|to.width|), or
// the single first one when that range is empty; rows likewise. Consecutive pieces of one long
// picture, each stretched with this mapping at the same scale, therefore line up pixel for
// pixel. Several source pixels are merged according to mode. When dst and src are the same
// surface and the rectangles overlap, the result depends on the drawing order.
void stretchBlt(Surface& dst, const Rect& to, const Surface& src, const Rect& from, RasterOp op,
                StretchMode mode = StretchMode::AndScans);

}  // namespace mirenza
