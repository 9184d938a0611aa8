#include "sky/sky_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sky/star_field.h"

namespace mirenza {

namespace {

constexpr double kFigureGap = 4.0;       // pixels left free around each star
constexpr double kBrightestNamed = 2.0;  // magnitude limit for star names
constexpr double kMarkedStar = 3.0;      // names keep clear of stars brighter than this
constexpr double kLabelMargin = 1.0;
constexpr double kRingRadius = 3.0;
constexpr double kTextSize = 14.0;
// Steps of a constellation name up and down from its point, in lines of 16 pixels.
constexpr double kLiftStep = 16.0;
constexpr int kLifts[] = {0, -1, 1, -2, 2, -3, 3, -4, 4};

bool inBand(SkyPoint point, double marginDegrees) {
    return std::abs(point.dec) <= 45.0 - marginDegrees;
}

// Places taken by names and obstacles; a box near the join is compared with the copies of the
// others on its other side.
class LabelSpace {
public:
    LabelSpace(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

    bool isFree(const SkyBox& box) const {
        if (box.top < 0 || box.bottom() > height_) {
            return false;
        }
        for (const SkyBox& taken : taken_) {
            for (const int shift : {-width_, 0, width_}) {
                if (taken.shifted(shift).intersects(box)) {
                    return false;
                }
            }
        }
        return true;
    }
    void take(const SkyBox& box) { taken_.push_back(box); }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<SkyBox> taken_;
};

struct BodyLook {
    float red;
    float green;
    float blue;
};

// Each planet's own colour; the Moon's is drawn by its phase.
constexpr std::array<BodyLook, kSolarSystemBodies> kBodyLooks = {{
    {1.0f, 1.0f, 1.0f},     // the Moon
    {0.86f, 0.82f, 0.76f},  // Mercury, grey
    {1.0f, 0.97f, 0.84f},   // Venus, pale yellow
    {1.0f, 0.50f, 0.30f},   // Mars, red
    {1.0f, 0.88f, 0.72f},   // Jupiter, cream
    {0.98f, 0.82f, 0.50f},  // Saturn, gold
}};

constexpr double kMoonRadiusKm = 1737.4;
constexpr double kKmPerAu = 149597870.7;
constexpr double kDegrees = 180 / 3.14159265358979323846;

class NamePlacer {
public:
    NamePlacer(SkyOverlay& overlay, LabelSpace& space, const TextRenderer& text,
               std::string_view language, double scale)
        : overlay_(overlay),
          space_(space),
          text_(text),
          style_{kTextSize * scale, language},
          margin_(kLabelMargin * scale),
          scale_(scale) {}

    // Takes the first free one of the candidate top-left corners; a name without a free place
    // is left out rather than drawn over another.
    template <typename Candidates>
    void place(std::string_view name, std::uint32_t colour, Candidates candidates) {
        if (name.empty()) {
            return;
        }
        const TextExtent extent = text_.measure(name, style_);
        for (const SkyPixel topLeft : candidates(extent)) {
            const SkyBox box{topLeft.x - margin_, topLeft.y - margin_, extent.advance + 2 * margin_,
                             extent.height + 2 * margin_};
            if (space_.isFree(box)) {
                space_.take(box);
                overlay_.names.push_back(
                    {name, {topLeft.x, topLeft.y + extent.ascent}, box, colour});
                return;
            }
        }
    }

    // Beside a point of `radius`: right, left, below, above, in that order.
    void placeBeside(std::string_view name, SkyPixel at, double radius, std::uint32_t colour) {
        const double gapX = 2 * scale_;
        const double gapY = 1 * scale_;
        place(name, colour, [&](const TextExtent& extent) {
            return std::vector<SkyPixel>{
                {at.x + radius + gapX, at.y - extent.height / 2},
                {at.x - radius - gapX - extent.advance, at.y - extent.height / 2},
                {at.x - extent.advance / 2, at.y + radius + gapY},
                {at.x - extent.advance / 2, at.y - radius - gapY - extent.height},
            };
        });
    }

    // Centred on the point, or moved up or down a line at a time when that is taken.
    void placeCentred(std::string_view name, SkyPixel at, std::uint32_t colour) {
        place(name, colour, [&](const TextExtent& extent) {
            std::vector<SkyPixel> candidates;
            for (const int lift : kLifts) {
                candidates.push_back({at.x - extent.advance / 2,
                                      at.y - extent.height / 2 + lift * kLiftStep * scale_});
            }
            return candidates;
        });
    }

private:
    SkyOverlay& overlay_;
    LabelSpace& space_;
    const TextRenderer& text_;
    TextStyle style_;
    double margin_;
    double scale_;
};

void layOutFigures(SkyOverlay& overlay, const SkyCatalogue& catalogue,
                   const SkyProjection& projection) {
    const double width = projection.width();
    const double gapLength = kFigureGap * projection.scale();
    for (const auto& line : catalogue.figureLines) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const SkyPixel from = projection.toImage(line[i]);
            SkyPixel to = projection.toImage(line[i + 1]);
            // The short way round: a segment crossing the join runs past the turn's edge.
            if (to.x - from.x > width / 2) {
                to.x -= width;
            } else if (from.x - to.x > width / 2) {
                to.x += width;
            }
            const double dx = to.x - from.x;
            const double dy = to.y - from.y;
            const double length = std::hypot(dx, dy);
            if (length <= 2 * gapLength + projection.scale()) {
                continue;
            }
            const double gx = dx * gapLength / length;
            const double gy = dy * gapLength / length;
            overlay.figureLines.push_back({{from.x + gx, from.y + gy}, {to.x - gx, to.y - gy}});
        }
    }
}

}  // namespace

SkyOverlay layOutOverlay(const SkyCatalogue& catalogue, const SkyProjection& projection,
                         const TextRenderer& text, std::string_view language) {
    const double scale = projection.scale();
    SkyOverlay overlay;
    overlay.lineWidth = scale;
    overlay.textSize = kTextSize * scale;
    layOutFigures(overlay, catalogue, projection);

    // The bright stars and the rings are there before any name, so that no name covers them.
    LabelSpace space(projection.width(), projection.height());
    for (const CatalogueStar& star : catalogue.stars) {
        if (star.magnitude >= kMarkedStar) {
            break;
        }
        const SkyPixel at = projection.toImage(star.at);
        const double radius = starRadius(star.magnitude) * scale;
        overlay.obstacles.push_back({at.x - radius, at.y - radius, 2 * radius, 2 * radius});
    }
    // A ring may sit among bright stars (the Orion Nebula does); only a brighter object's ring
    // on the same spot hides it.
    const double ringRadius = kRingRadius * scale;
    LabelSpace rings(projection.width(), projection.height());
    std::vector<const NamedPoint*> ringed;
    for (const NamedPoint& object : catalogue.deepSkyNames) {
        if (!inBand(object.at, kRingRadius / (kDesignHeight * 4 / 360.0))) {
            continue;
        }
        const SkyPixel at = projection.toImage(object.at);
        const SkyBox box{at.x - ringRadius, at.y - ringRadius, 2 * ringRadius, 2 * ringRadius};
        if (!rings.isFree(box)) {
            continue;
        }
        rings.take(box);
        overlay.rings.push_back({at, ringRadius});
        overlay.obstacles.push_back(box);
        ringed.push_back(&object);
    }
    for (const SkyBox& obstacle : overlay.obstacles) {
        space.take(obstacle);
    }

    NamePlacer names(overlay, space, text, language, scale);
    for (const NamedPoint& constellation : catalogue.constellationNames) {
        if (inBand(constellation.at, 3)) {
            names.placeCentred(constellation.nameIn(language), projection.toImage(constellation.at),
                               kConstellationNameColour);
        }
    }
    for (const NamedPoint& star : catalogue.starNames) {
        if (star.magnitude > kBrightestNamed) {
            break;
        }
        if (inBand(star.at, 0)) {
            names.placeBeside(star.nameIn(language), projection.toImage(star.at),
                              starRadius(star.magnitude) * scale, kStarNameColour);
        }
    }
    for (const NamedPoint* object : ringed) {
        names.placeBeside(object->nameIn(language), projection.toImage(object->at), ringRadius,
                          kDeepSkyColour);
    }
    return overlay;
}

}  // namespace mirenza

namespace mirenza {

namespace {

double dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The sun's direction from the Moon on the picture's axes at the Moon's place.
Vector3 sunwardOnPicture(Vector3 moon, Vector3 sun) {
    const SkyPoint at = skyPointOf(moon);
    const double ra = at.ra / kDegrees;
    const double dec = at.dec / kDegrees;
    const Vector3 east{-std::sin(ra), std::cos(ra), 0};
    const Vector3 north{-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra),
                        std::cos(dec)};
    const Vector3 away{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    const Vector3 toSun{sun.x - moon.x, sun.y - moon.y, sun.z - moon.z};
    const double size = length(toSun);
    // East is to the left on the sky, north up.
    return {-dot(toSun, east) / size, -dot(toSun, north) / size, -dot(toSun, away) / size};
}

}  // namespace

BodyOverlay layOutBodies(const SkyOverlay& overlay, const SolarSystemPlaces& places,
                         const SkyCatalogue& catalogue, const SkyProjection& projection,
                         const TextRenderer& text, std::string_view language) {
    const double scale = projection.scale();
    BodyOverlay result;
    for (std::size_t i = 0; i < kSolarSystemBodies; ++i) {
        const auto body = static_cast<SolarSystemBody>(i);
        const BodyPlace& place = places.bodies[i];
        const SkyPixel at = projection.toImage(skyPointOf(place.fromEarth));
        const BodyLook& look = kBodyLooks[i];
        if (body == SolarSystemBody::Moon) {
            const double distanceKm = length(place.fromEarth) * kKmPerAu;
            const double radius =
                std::asin(kMoonRadiusKm / distanceKm) * kDegrees * projection.pixelsPerDegree();
            result.bodies.push_back({body, at, radius, look.red, look.green, look.blue, false,
                                     sunwardOnPicture(place.fromEarth, places.sunFromEarth)});
            continue;
        }
        // As bright as a star of the magnitude the planet shows at its distances.
        const double absolute =
            i < catalogue.solarSystemNames.size() ? catalogue.solarSystemNames[i].magnitude : 0.0;
        const double magnitude =
            absolute + 5 * std::log10(length(place.fromSun) * length(place.fromEarth));
        const StarLight light = starLight(magnitude);
        result.bodies.push_back({body,
                                 at,
                                 light.radius * scale,
                                 look.red * light.peak,
                                 look.green * light.peak,
                                 look.blue * light.peak,
                                 light.glows,
                                 {}});
    }

    // The bright stars, the rings and the discs come first; then the bodies' names, in order.
    LabelSpace space(projection.width(), projection.height());
    for (const SkyBox& obstacle : overlay.obstacles) {
        space.take(obstacle);
    }
    for (const PlacedBody& body : result.bodies) {
        const SkyBox disc{body.at.x - body.radius, body.at.y - body.radius, 2 * body.radius,
                          2 * body.radius};
        result.discs.push_back(disc);
        space.take(disc);
    }
    SkyOverlay named;
    NamePlacer names(named, space, text, language, scale);
    for (std::size_t i = 0; i < result.bodies.size() && i < catalogue.solarSystemNames.size();
         ++i) {
        names.placeBeside(catalogue.solarSystemNames[i].nameIn(language), result.bodies[i].at,
                          result.bodies[i].radius, kBodyNameColour);
    }
    result.names = std::move(named.names);

    // The overlay's names give way where a body or its name now is.
    const double width = projection.width();
    result.hidesName.reserve(overlay.names.size());
    for (const PlacedName& name : overlay.names) {
        bool covered = false;
        for (const double shift : {-width, 0.0, width}) {
            const SkyBox box = name.box.shifted(shift);
            for (const SkyBox& disc : result.discs) {
                covered = covered || box.intersects(disc);
            }
            for (const PlacedName& bodyName : result.names) {
                covered = covered || box.intersects(bodyName.box);
            }
        }
        result.hidesName.push_back(covered);
    }
    return result;
}

}  // namespace mirenza
