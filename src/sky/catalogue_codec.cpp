/*
 * Converts a sky catalogue to and from a little-endian byte form: a magic header, the stars, two
 * sets of polylines and four lists of named points. Writer appends fields and Reader consumes them
 * in the same order, so encodeCatalogue and decodeCatalogue must list the sections identically.
 * Places and magnitudes are fixed-point integers. The encoder refuses any value that would not
 * read back as the very same double. The decoder rejects a wrong header, counts larger than the
 * remaining bytes could hold, and bytes left over.
 */
#include "sky/catalogue_codec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

// The header is the view's characters without the literal's terminating null.
constexpr std::string_view kMagic = "MZSKY\x01";
// Ten-thousandths of a degree: 123.4567 is stored as 1234567.
constexpr double kPlaceUnits = 10000.0;
constexpr double kMagnitudeUnits = 100.0;
// The bodies' absolute magnitudes come with three decimals.
constexpr double kAbsoluteMagnitudeUnits = 1000.0;

// Right ascension is stored as the catalogue's longitude, -180 to 180: a negative one is
// 360 degrees on.
double raOf(std::int32_t stored) {
    // For example, a stored -1000000 is -100 degrees, read back as 260.
    const double longitude = stored / kPlaceUnits;
    return longitude < 0 ? longitude + 360.0 : longitude;
}

[[noreturn]] void inexact(const char* what) {
    throw RunTimeError(RunTimeFault::CatalogueValueNotExact, what);
}

class Writer {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }
    void count(std::size_t value) { u32(static_cast<std::uint32_t>(value)); }
    void text(std::string_view value) {
        count(value.size());
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }
    // Two forms are tried, the right ascension itself and its west form (ra - 360). The first
    // whose decoding gives back exactly the same double is written. A right ascension that was
    // itself made by adding 360 to a negative longitude may come back exactly only through that
    // same addition in raOf.
    void point(SkyPoint at) {
        const auto ra = static_cast<std::int32_t>(std::lround(at.ra * kPlaceUnits));
        const auto west = static_cast<std::int32_t>(std::lround((at.ra - 360.0) * kPlaceUnits));
        const auto dec = static_cast<std::int32_t>(std::lround(at.dec * kPlaceUnits));
        if (raOf(ra) == at.ra) {
            i32(ra);
        } else if (raOf(west) == at.ra) {
            i32(west);
        } else {
            inexact("right ascension");
        }
        if (dec / kPlaceUnits != at.dec) {
            inexact("declination");
        }
        i32(dec);
    }
    void magnitude(double value, double units = kMagnitudeUnits) {
        const auto stored = static_cast<std::int32_t>(std::lround(value * units));
        // The round trip is checked with the same division the reader uses, so a value that passes
        // is read back unchanged.
        if (stored / units != value) {
            inexact("magnitude");
        }
        i32(stored);
    }
    void polylines(const std::vector<std::vector<SkyPoint>>& lines) {
        count(lines.size());
        for (const auto& line : lines) {
            count(line.size());
            for (const SkyPoint& at : line) {
                point(at);
            }
        }
    }
    void names(const std::vector<NamedPoint>& points, double magnitudeUnits = kMagnitudeUnits) {
        count(points.size());
        for (const NamedPoint& named : points) {
            point(named.at);
            magnitude(named.magnitude, magnitudeUnits);
            count(named.names.size());
            for (const auto& [language, text] : named.names) {
                this->text(language);
                this->text(text);
            }
        }
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::span<const std::uint8_t> take(std::size_t size) {
        // Compares against what is left rather than adding to at_, so a huge size cannot wrap
        // around; at_ never passes the end.
        if (size > bytes_.size() - at_) {
            throw RunTimeError(RunTimeFault::CatalogueMalformed);
        }
        const auto taken = bytes_.subspan(at_, size);
        at_ += size;
        return taken;
    }
    std::uint32_t u32() {
        const auto b = take(4);
        // The top byte is widened to 32 bits before its shift, so it is not shifted as a signed
        // int.
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }
    // A count of items each at least `itemBytes` long, checked against what is left, so that a
    // corrupt count cannot ask for more memory than the bytes could describe.
    std::size_t count(std::size_t itemBytes) {
        const std::size_t value = u32();
        // The item sizes passed in are the least each needs. A star takes 24 bytes: 8 of place, 4
        // of magnitude and 12 of colour. A named point takes 16: 8 of place, 4 of magnitude and 4
        // for its name count. A polyline or a text takes 4 for its count, and a name pair takes 8.
        // With 100 bytes left, a star count above 4 is refused.
        if (value > (bytes_.size() - at_) / itemBytes) {
            throw RunTimeError(RunTimeFault::CatalogueMalformed);
        }
        return value;
    }
    std::string text() {
        const auto b = take(count(1));
        return std::string(b.begin(), b.end());
    }
    SkyPoint point() {
        // Right ascension is read in its own statement, so it comes before declination.
        const double ra = raOf(i32());
        return {ra, i32() / kPlaceUnits};
    }
    double magnitude(double units = kMagnitudeUnits) { return i32() / units; }
    std::vector<std::vector<SkyPoint>> polylines() {
        std::vector<std::vector<SkyPoint>> lines(count(4));
        for (auto& line : lines) {
            line.resize(count(8));
            for (SkyPoint& at : line) {
                at = point();
            }
        }
        return lines;
    }
    std::vector<NamedPoint> names(double magnitudeUnits = kMagnitudeUnits) {
        std::vector<NamedPoint> points(count(16));
        for (NamedPoint& named : points) {
            named.at = point();
            named.magnitude = magnitude(magnitudeUnits);
            named.names.resize(count(8));
            for (auto& [language, text] : named.names) {
                language = this->text();
                text = this->text();
            }
        }
        return points;
    }
    // Holds only when every byte has been consumed.
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

// Fails by exception partway through if any place or magnitude is not exact; nothing is returned
// then.
std::vector<std::uint8_t> encodeCatalogue(const SkyCatalogue& catalogue) {
    Writer out;
    for (const char c : kMagic) {
        out.u8(static_cast<std::uint8_t>(c));
    }
    out.count(catalogue.stars.size());
    for (const CatalogueStar& star : catalogue.stars) {
        out.point(star.at);
        out.magnitude(star.magnitude);
        out.f32(star.colour.red);
        out.f32(star.colour.green);
        out.f32(star.colour.blue);
    }
    out.polylines(catalogue.figureLines);
    out.polylines(catalogue.milkyWayOutline);
    out.names(catalogue.constellationNames);
    out.names(catalogue.starNames);
    out.names(catalogue.deepSkyNames);
    // The solar-system names carry absolute magnitudes in thousandths, and the decoder must read
    // them with the same units.
    out.names(catalogue.solarSystemNames, kAbsoluteMagnitudeUnits);
    return out.take();
}

SkyCatalogue decodeCatalogue(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    // Input shorter than the header fails here as malformed rather than as not a catalogue.
    const auto magic = in.take(kMagic.size());
    if (std::memcmp(magic.data(), kMagic.data(), kMagic.size()) != 0) {
        throw RunTimeError(RunTimeFault::CatalogueNotACatalogue);
    }
    SkyCatalogue catalogue;
    catalogue.stars.resize(in.count(24));
    for (CatalogueStar& star : catalogue.stars) {
        star.at = in.point();
        star.magnitude = in.magnitude();
        // A braced list is evaluated left to right, so red, green and blue are read in the order
        // they were written.
        star.colour = {in.f32(), in.f32(), in.f32()};
    }
    catalogue.figureLines = in.polylines();
    catalogue.milkyWayOutline = in.polylines();
    catalogue.constellationNames = in.names();
    catalogue.starNames = in.names();
    catalogue.deepSkyNames = in.names();
    catalogue.solarSystemNames = in.names(kAbsoluteMagnitudeUnits);
    // Trailing bytes mean the form does not match, even if every section read cleanly.
    if (!in.atEnd()) {
        throw RunTimeError(RunTimeFault::CatalogueMalformed);
    }
    return catalogue;
}

}  // namespace mirenza
