/*
 * Reads the command line as pairs of an option and its value into RenderOptions, starting from the
 * struct's defaults. Numbers go through parseNumber with a lower bound, and sizes and frame lists
 * are built on it. The first bad argument ends the reading with a usage error that names it. A
 * repeated option replaces the earlier value, except --click, which adds one entry each time.
 */
#include "render/render_options.h"

#include "sky/sky_moment.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>

namespace mirenza {

const char* const kRenderUsage =
    "usage: mirenza-render [--size WxH] [--rate R] [--seed S] [--click T]... "
    "[--frames N,N,...] [--language CODE] [--date YYYY-MM-DDTHH:MM:SSZ] --out DIR\n"
    "Writes DIR/frame-N.png, the full-screen frame after N ticks (0 is the first frame).\n"
    "The constellation sky shows the Moon and the planets at --date (UTC), else at\n"
    "MIRENZA_SKY_DATE, else now.\n";

namespace {

// The whole text must be the number: "12a" stops at 'a' and fails, and so does empty text. A value
// out of Number's range fails through from_chars's error, as does any value below `lowest`.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text, Number lowest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first lowercase 'x': "1024x768" gives 1024 and 768, while "1024X768" fails. Both
// sides must be at least 1.
std::optional<std::pair<std::int32_t, std::int32_t>> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseNumber<std::int32_t>(text.substr(0, x), 1);
    const auto height = parseNumber<std::int32_t>(text.substr(x + 1), 1);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

// "0,10,20" gives 0, 10, 20 in that order, duplicates kept. An empty entry, as in "5," or ",5",
// fails because its text is empty.
std::optional<std::vector<std::int64_t>> parseFrames(std::string_view text) {
    std::vector<std::int64_t> frames;
    while (true) {
        const auto comma = text.find(',');
        const auto frame = parseNumber<std::int64_t>(text.substr(0, comma), 0);
        if (!frame) {
            return std::nullopt;
        }
        frames.push_back(*frame);
        if (comma == std::string_view::npos) {
            return frames;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::variant<RenderOptions, RenderUsageError> parseRenderOptions(
    const std::vector<std::string>& args) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Every option takes a value, so a name in last place has none.
        if (i + 1 == args.size()) {
            return RenderUsageError{name + " needs a value"};
        }
        const std::string& value = args[++i];
        const auto invalid = [&] { return RenderUsageError{"invalid " + name + ": " + value}; };
        if (name == "--size") {
            const auto size = parseSize(value);
            if (!size) {
                return invalid();
            }
            std::tie(options.width, options.height) = *size;
        } else if (name == "--rate") {
            // Number is deduced from `lowest` as int32, so any int32 rate passes, zero and
            // negative ones included.
            const auto rate = parseNumber(value, std::numeric_limits<std::int32_t>::min());
            if (!rate) {
                return invalid();
            }
            options.rate = *rate;
        } else if (name == "--seed") {
            const auto seed = parseNumber<std::uint64_t>(value, 0);
            if (!seed) {
                return invalid();
            }
            options.seed = *seed;
        } else if (name == "--click") {
            // Ticks start at 1, because the render loop clicks only before ticks 1 and up.
            const auto tick = parseNumber<std::int64_t>(value, 1);
            if (!tick) {
                return invalid();
            }
            options.clicks.push_back(*tick);
        } else if (name == "--frames") {
            auto frames = parseFrames(value);
            if (!frames) {
                return invalid();
            }
            // This replaces the default {0}, so frame 0 is written only when it is listed.
            options.frames = std::move(*frames);
        } else if (name == "--language") {
            options.language = value;
        } else if (name == "--date") {
            // An unreadable date leaves `date` empty, which the check below reports.
            options.date = parseUtcMoment(value);
            if (!options.date) {
                return invalid();
            }
        } else if (name == "--out") {
            options.outDir = value;
        } else {
            return RenderUsageError{"unknown option " + name};
        }
    }
    // No output folder has a default.
    if (options.outDir.empty()) {
        return RenderUsageError{"--out is required"};
    }
    return options;
}

}  // namespace mirenza
