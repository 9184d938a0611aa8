#include "sky/sky_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/run_time_error.h"
#include "sky/body_raster.h"
#include "sky/overlay_raster.h"

namespace mirenza {

namespace {

// Columns drawn at a time, which bounds the light and coverage kept for them.
constexpr std::int32_t kChunkColumns = 64;

constexpr float kBackground[3] = {2, 4, 3};
constexpr float kMilkyWay = 60;

std::uint32_t toLevel(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

std::uint32_t skyPixel(float coverage, const Light& light) {
    const float cover = std::min(coverage, 1.0f);
    auto ground = [cover](float background) {
        return background + (kMilkyWay - background) * cover;
    };
    // Star light screens the ground, so a star keeps its tint on the Milky Way too.
    auto lit = [](float groundLevel, float starLight) {
        return toLevel(groundLevel + (255 - groundLevel) * std::min(starLight, 1.0f));
    };
    return lit(ground(kBackground[0]), light.red) << 16 |
           lit(ground(kBackground[1]), light.green) << 8 | lit(ground(kBackground[2]), light.blue);
}

}  // namespace

SkyPainter::SkyPainter(const SkyCatalogue& catalogue, std::int32_t height, std::string language,
                       const TextRenderer& text)
    : catalogue_(catalogue),
      projection_(kColumnZeroRa, height),
      // At the design height and below every pixel stays what it has always been.
      milkyWay_(height > kDesignHeight ? smoothedOutline(catalogue.milkyWayOutline)
                                       : catalogue.milkyWayOutline),
      stars_(catalogue.stars, projection_),
      language_(std::move(language)),
      text_(text) {}

const SkyOverlay& SkyPainter::overlay() const {
    if (!overlay_) {
        overlay_ = layOutOverlay(catalogue_, projection_, text_, language_);
    }
    return *overlay_;
}

const BodyOverlay& SkyPainter::bodies(UnixSeconds moment) const {
    if (bodiesMoment_ != moment) {
        bodies_ = layOutBodies(overlay(), solarSystemAt(moment), catalogue_, projection_, text_,
                               language_);
        bodiesMoment_ = moment;
    }
    return bodies_;
}

void SkyPainter::draw(Surface& target, std::int32_t firstColumn, bool constellations,
                      std::optional<UnixSeconds> moment) const {
    const std::int32_t width = turnWidth();
    if (target.height() != height() || target.width() > width || firstColumn < 0 ||
        firstColumn >= width) {
        throw RunTimeError(RunTimeFault::SkyColumnsOutOfRange);
    }
    const BodyOverlay* const bodiesThen = constellations && moment ? &bodies(*moment) : nullptr;
    // The star sky a chunk at a time, then what lies over it a piece of the turn at a time, so
    // that each name is set once however many chunks it spans.
    for (const bool overlay : {false, true}) {
        if (overlay && !constellations) {
            break;
        }
        for (std::int32_t done = 0; done < target.width();) {
            const std::int32_t column = (firstColumn + done) % width;
            const std::int32_t count = std::min(target.width() - done, width - column);
            const std::int32_t pieceWidth = overlay ? count : std::min(kChunkColumns, count);
            Surface piece =
                Surface::borrow(target.row(0) + done, pieceWidth, height(), target.stride());
            if (overlay) {
                drawOverlay(piece, {column, pieceWidth}, bodiesThen);
            } else {
                drawStars(piece, {column, pieceWidth});
            }
            done += pieceWidth;
        }
    }
}

void SkyPainter::drawStars(Surface& target, ColumnRange columns) const {
    const std::size_t cells = static_cast<std::size_t>(columns.count) * height();
    light_.assign(cells, Light{});
    coverage_.assign(cells, 0.0f);
    milkyWay_.addCoverage(coverage_, columns, projection_);
    stars_.addLight(light_, columns);
    // Most of the sky is bare: its pixel is worked out once.
    static const std::uint32_t bare = skyPixel(0, Light{});
    for (std::int32_t y = 0; y < height(); ++y) {
        std::uint32_t* const row = target.row(y);
        const std::size_t at = static_cast<std::size_t>(y) * columns.count;
        for (std::int32_t x = 0; x < columns.count; ++x) {
            const float coverage = coverage_[at + x];
            const Light& light = light_[at + x];
            const bool isBare =
                coverage == 0 && light.red == 0 && light.green == 0 && light.blue == 0;
            row[x] = isBare ? bare : skyPixel(coverage, light);
        }
    }
}

void SkyPainter::drawOverlay(Surface& target, ColumnRange columns,
                             const BodyOverlay* bodies) const {
    const SkyOverlay& layout = overlay();
    const double width = turnWidth();
    // Everything is drawn where it lies and one turn to either side, in pixels of the target.
    const double shifts[] = {-width - columns.first, -static_cast<double>(columns.first),
                             width - columns.first};
    for (const double shift : shifts) {
        for (const SkySegment& line : layout.figureLines) {
            blendSegment(target, {line.from.x + shift, line.from.y}, {line.to.x + shift, line.to.y},
                         layout.lineWidth, kFigureColour);
        }
        for (const DeepSkyRing& ring : layout.rings) {
            blendRing(target, {ring.centre.x + shift, ring.centre.y}, ring.radius, layout.lineWidth,
                      kDeepSkyColour);
        }
    }
    if (bodies) {
        for (const double shift : shifts) {
            for (const PlacedBody& body : bodies->bodies) {
                drawBody(target, body, shift);
            }
        }
    }
    const TextStyle style{layout.textSize, language_};
    // A glyph may reach a little past the box its name keeps free.
    const double reach = layout.textSize;
    auto drawNames = [&](const std::vector<PlacedName>& names, const std::vector<bool>* hidden) {
        for (const double shift : shifts) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                const PlacedName& name = names[i];
                const double left = name.box.left + shift;
                if ((!hidden || !(*hidden)[i]) && left - reach < columns.count &&
                    left + name.box.width + reach > 0) {
                    text_.draw(target, {name.baseline.x + shift, name.baseline.y}, name.text, style,
                               name.colour);
                }
            }
        }
    };
    drawNames(layout.names, bodies ? &bodies->hidesName : nullptr);
    if (bodies) {
        drawNames(bodies->names, nullptr);
    }
}

}  // namespace mirenza
