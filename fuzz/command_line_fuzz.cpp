// Any text as the command line: the mode text and the host window handle must match simple,
// independent readings of what the header promises.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "startup/command_line.h"

namespace {

using mirenza::Mode;
using mirenza::fuzz::check;

// A continuation byte has the bit pattern 10xxxxxx, so only its top two bits are tested.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), where every byte
// that is not a continuation byte starts a character.
bool isValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        // The narrower bounds set below reject overlong forms after E0 and F0, surrogates after
        // ED, and code points past U+10FFFF after F4. Leads C0, C1 and F5 and above fall to the
        // final else and fail.
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is checked before the second byte is read, so a sequence cut off by the end
        // of the text fails without reading past it.
        if (at + length > text.size()) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (second < low || second > high) {
            return false;
        }
        // Only the second byte has a lead-dependent range; the third and fourth need only be
        // continuation bytes.
        for (std::size_t i = 2; i < length; ++i) {
            if (!isContinuationByte(text[at + i])) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

// Byte offset just past the first `count` characters of valid UTF-8 text.
std::size_t afterCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // Each lead byte counts as a character, and the loop stops on the lead of character number
        // `count` (counting from zero). For "aé b" with count 2 it stops at 3, the start of the
        // space. Text with fewer characters gives its size.
        if (!isContinuationByte(text[at]) && seen++ == count) {
            break;
        }
    }
    return at;
}

// Returns `at` itself when the byte there is not accepted.
std::size_t runOf(std::string_view text, std::size_t at, bool (*accepts)(char)) {
    std::size_t end = at;
    while (end < text.size() && accepts(text[end])) {
        ++end;
    }
    return end;
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A missing, non-finite or out-of-range value gives 0, the same result as no number. Long double
// holds every 32-bit value and large hex magnitudes for the range test.
std::int32_t windowOrNone(std::optional<long double> value) {
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(*value);
}

// The handle as the header describes it, read from the text after the mode characters.
std::int32_t expectedHandle(std::string_view text) {
    std::size_t at = runOf(text, 0, isBlank);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at++] == '-';
    }
    const long double sign = negative ? -1.0L : 1.0L;
    // "0x" counts as hex only when a hex digit follows. Otherwise the decimal reading takes the
    // "0" and stops at the 'x', so "0xg" gives 0. A magnitude too large for 64 bits also gives 0.
    if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
        const std::size_t end = runOf(text, at + 2, isHexDigit);
        if (end > at + 2) {
            std::uint64_t magnitude = 0;
            const auto [ptr, error] =
                std::from_chars(text.data() + at + 2, text.data() + end, magnitude, 16);
            return error == std::errc{} ? windowOrNone(sign * magnitude) : 0;
        }
    }
    const std::size_t wholeEnd = runOf(text, at, isDecimalDigit);
    std::size_t end = wholeEnd;
    if (end < text.size() && text[end] == '.') {
        end = runOf(text, end + 1, isDecimalDigit);
    }
    // "5." and ".5" pass; only an empty run or a bare '.' does not.
    if (end == at || (end == at + 1 && wholeEnd == at)) {
        return 0;  // no digits, or a lone '.'
    }
    // The fraction is rounded as a double, half to even.
    const std::string number(text.substr(at, end - at));
    // For example "2.5" gives 2 and "3.5" gives 4.
    const double value = std::strtod(number.c_str(), nullptr);
    // A long enough run of digits overflows to infinity, and that is read as no handle.
    if (!std::isfinite(value)) {
        return 0;
    }
    return windowOrNone(sign * std::nearbyint(static_cast<long double>(value)));
}

Mode expectedMode(std::string_view text) {
    // Only the exact two-byte forms "/p", "/s" and "/c" in either case name a mode. An empty mode
    // text means settings; anything else means none.
    if (text.empty()) {
        return Mode::Settings;
    }
    if (text.size() != 2 || text[0] != '/') {
        return Mode::None;
    }
    switch (text[1]) {
        case 'P':
        case 'p':
            return Mode::Preview;
        case 'S':
        case 's':
            return Mode::FullScreen;
        case 'C':
        case 'c':
            return Mode::Settings;
        default:
            return Mode::None;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string mode = mirenza::modeText(text);
    const std::int32_t handle = mirenza::hostWindowHandle(text);

    // Only spaces are trimmed here, not tabs.
    const auto firstNonSpace = text.find_first_not_of(' ');
    const std::string_view trimmed =
        firstNonSpace == std::string_view::npos ? "" : text.substr(firstNonSpace);
    check(trimmed.starts_with(mode), "the mode text starts the trimmed text");
    // Two UTF-8 characters take at most eight bytes.
    check(mode.size() <= 8 && mode.empty() == trimmed.empty(),
          "the mode text is one or two characters of a text that has any");
    check(mirenza::modeText(mode) == mode, "the mode text is its own mode text");
    check(mirenza::modeFor(mode) == expectedMode(mode), "the mode follows the mode text");

    // afterCharacters counts lead bytes, so the character-based checks hold only when the text is
    // valid UTF-8.
    if (isValidUtf8(text)) {
        check(mode == trimmed.substr(0, afterCharacters(trimmed, 2)),
              "the mode text is the first two characters");
        // The handle is read after the third character of the untrimmed text: for "/p 1234" that
        // leaves "1234".
        check(handle == expectedHandle(text.substr(afterCharacters(text, 3))),
              "the handle is the number after the third character");
    }
    return 0;
}
