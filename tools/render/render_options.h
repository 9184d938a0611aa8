#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mirenza {

struct RenderOptions {
    std::int32_t width = 1024;
    std::int32_t height = 768;
    std::int32_t rate = 100;
    std::uint64_t seed = 0;
    // Ticks before which the sky is clicked, once per entry, in any order.
    std::vector<std::int64_t> clicks;
    // Ticks after which the frame is written; 0 is the first frame, before any tick.
    std::vector<std::int64_t> frames{0};
    std::string outDir;
    // The language of the constellation sky's names; the environment's locale when not given.
    std::optional<std::string> language;
    // The moment whose Moon and planets the constellation sky shows (Unix time); when not given,
    // the one MIRENZA_SKY_DATE names, or now.
    std::optional<std::int64_t> date;
};

struct RenderUsageError {
    std::string message;
};

// Reads the command line (without the program's name); the error names the argument at fault.
std::variant<RenderOptions, RenderUsageError> parseRenderOptions(
    const std::vector<std::string>& args);

extern const char* const kRenderUsage;

}  // namespace mirenza
