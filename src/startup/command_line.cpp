/*
 * Reads the command line that start-up uses to choose a mode. The arguments are joined into one
 * text, and the first two characters after leading spaces form the mode. A window handle is read
 * from the fourth character on, counting UTF-8 characters so that a multibyte character is skipped
 * whole. Handle parsing never fails: anything that does not yield a 32-bit number gives 0. The
 * help and version texts answer only when they are the whole command line.
 */
#include "startup/command_line.h"

#include <charconv>
#include <cstddef>
#include <limits>

#include "platform/checked_math.h"

namespace mirenza {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Byte length of the UTF-8 character that starts at `text[at]`; a stray byte counts as one
// character, so any bytes can be walked.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // Lead bytes F0-F4 start four-byte characters, E0-EF three and C2-DF two. Continuation bytes,
    // C0, C1 and F5-FF stand alone as one byte.
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // A sequence cut short by the text's end, or broken by a byte that is not a continuation byte,
    // counts as one byte, so the walk always advances.
    if (at + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

// Byte offset just past the first `count` characters (the text's end if it is shorter).
std::size_t offsetAfterCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count && at < text.size(); ++i) {
        at += characterLength(text, at);
    }
    return at;
}

std::int32_t hexadecimalValue(std::string_view digits, bool negative) {
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        // Reading stops at the first character that is not a hex digit, so "1Fz" gives 31.
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
        // A magnitude of exactly 2^31 is let through so that -0x80000000 reaches the range check
        // below; anything larger gives 0 at once, before the 64-bit value can grow further.
        if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{1}) {
            return 0;
        }
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t decimalValue(std::string_view text, bool negative) {
    // The number is the longest prefix of digits with an optional fraction.
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    const std::size_t wholeDigits = end;
    std::size_t fractionDigits = 0;
    // A dot ends the whole part. "12." moves end past the dot with no fraction digits, and ".5"
    // has no whole digits but still counts as a number.
    if (end < text.size() && text[end] == '.') {
        while (end + 1 + fractionDigits < text.size() && isDigit(text[end + 1 + fractionDigits])) {
            ++fractionDigits;
        }
        end += 1 + fractionDigits;
    }
    // Text with no digits on either side of the dot, such as "." or "abc", gives 0.
    if (wholeDigits == 0 && fractionDigits == 0) {
        return 0;
    }
    double value = 0.0;
    // The sign was taken off earlier, so only the unsigned prefix found above is parsed, and it
    // must be consumed whole.
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error != std::errc{} || ptr != text.data() + end) {
        return 0;  // beyond the range of a double: certainly not a window
    }
    return tryRoundToLong(negative ? -value : value).value_or(0);
}

}  // namespace

std::string commandLineText(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            text += ' ';
        }
        text += argv[i];
    }
    return text;
}

std::string modeText(std::string_view commandLine) {
    std::size_t start = 0;
    while (start < commandLine.size() && commandLine[start] == ' ') {
        ++start;
    }
    const std::string_view trimmed = commandLine.substr(start);
    // Example: "  /s 123" trims to "/s 123" and gives "/s"; a text of one character gives just
    // that character.
    return std::string(trimmed.substr(0, offsetAfterCharacters(trimmed, 2)));
}

std::int32_t hostWindowHandle(std::string_view commandLine) {
    // Three characters of the untrimmed text are skipped, typically the mode and one space: "/p
    // 0x3a" leaves "0x3a", and " /p 5" leaves " 5", whose blank is skipped next.
    std::string_view text = commandLine.substr(offsetAfterCharacters(commandLine, 3));
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Hex needs at least one hex digit after the prefix. Otherwise "0x" or "0xg" is read as
    // decimal and gives 0 from its leading "0".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        hexDigitValue(text[2]) >= 0) {
        return hexadecimalValue(text.substr(2), negative);
    }
    return decimalValue(text, negative);
}

Mode modeFor(std::string_view modeText) {
    // The mode text is only the first two characters, so "/s123" and "/scr" also select full
    // screen, and "/c:ID" selects settings.
    if (modeText == "/P" || modeText == "/p") {
        return Mode::Preview;
    }
    if (modeText == "/S" || modeText == "/s") {
        return Mode::FullScreen;
    }
    // An empty command line opens the settings dialog.
    if (modeText == "/C" || modeText == "/c" || modeText.empty()) {
        return Mode::Settings;
    }
    return Mode::None;
}

std::string_view usageLine() {
    return "usage: mirenza [/s [-window-id ID] | /p ID | /c[:ID] | --help | --version]\n";
}

std::optional<std::string> informationText(std::string_view commandLine, std::string_view version) {
    if (commandLine == "--version") {
        return "mirenza " + std::string(version) + "\n";
    }
    if (commandLine == "--help") {
        return std::string(usageLine()) +
               "  /s               the saver, full screen or inside the window "
               "XSCREENSAVER_WINDOW\n"
               "                   or -window-id names\n"
               "  /p ID            the preview, inside the X window ID\n"
               "  /c, or nothing   the settings dialog\n"
               "  --help           this text\n"
               "  --version        the version\n"
               "See mirenza(6).\n";
    }
    return std::nullopt;
}

}  // namespace mirenza
