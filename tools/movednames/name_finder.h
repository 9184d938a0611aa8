#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "sky/sky_overlay.h"
#include "sky/text_renderer.h"

namespace mirenza::movednames {

// Finds where a name stands in a picture of the sky by its glyphs: the baseline at which the
// name, drawn over the bare sky, gives the picture's pixels. The pixels a figure line or ring
// crosses are not judged: a line may lie under a name or a ring over it, and either may have
// been drawn differently. Columns wrap at the picture's width.
class NameFinder {
public:
    // Whether a line or ring crosses the pixel (x, y) of the picture.
    using Crossed = std::function<bool(std::int32_t x, std::int32_t y)>;

    // All must outlive the finder.
    NameFinder(const Surface& picture, const Surface& bareSky, const Crossed& crossed,
               const TextRenderer& text, const TextStyle& style);

    // The share of the judged pixels the name's glyphs cover well that the picture shows with
    // the baseline at `baseline`.
    double agreement(std::string_view name, std::uint32_t colour, SkyPixel baseline) const;
    // The same over the bare pixels between the glyphs too: of two names that match one place
    // ("M65" where "M66" stands), the one that is only part of the other leaves out the rest.
    double fit(std::string_view name, std::uint32_t colour, SkyPixel baseline) const;

    struct Found {
        SkyPixel baseline;
        double agreement;
    };
    // The baseline in `area` (its left and top edges the least x and y, a quarter of a pixel
    // apart) that `allowed` lets through with the best agreement, when that reaches `least`.
    std::optional<Found> find(std::string_view name, std::uint32_t colour, const SkyBox& area,
                              double least, const std::function<bool(SkyPixel)>& allowed) const;

private:
    struct InkedPixel {
        int dx;
        int dy;
        double alpha;
    };
    // The pixels a name covers well, and those in the rectangle of its glyphs it leaves bare,
    // drawn with its baseline at (fractionX, fractionY), relative to the pixel that holds that
    // point.
    struct Glyphs {
        std::vector<InkedPixel> covered;
        std::vector<InkedPixel> bare;
    };
    Glyphs glyphsOf(std::string_view name, double fractionX, double fractionY) const;
    // The share of `pixels` the picture shows with the baseline in the pixel (x, y), or less
    // than `least` when it is sure to fall short of that.
    double agreementAt(const std::vector<InkedPixel>& pixels, std::uint32_t colour, std::int64_t x,
                       std::int64_t y, double least) const;

    const Surface& picture_;
    const Surface& bareSky_;
    const Crossed& crossed_;
    const TextRenderer& text_;
    TextStyle style_;
};

}  // namespace mirenza::movednames
