/*
 * Converts UTF-16 bytes in either byte order to UTF-8 and back, and counts the UTF-16 units of
 * UTF-8 text. Decoding joins a high surrogate with a following low one and encodes every other
 * unit alone, so a lone surrogate becomes a three-byte sequence that encoding turns back into the
 * same single unit.
 */
#include "platform/utf16_text.h"

#include <cstdint>

namespace mirenza {

namespace {

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void appendUnit(std::string& bytes, std::uint16_t unit, ByteOrder order) {
    // For unit 0x20AC high is 0x20 and low is 0xAC, so little-endian writes AC 20.
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    if (order == ByteOrder::LittleEndian) {
        bytes += low;
        bytes += high;
    } else {
        bytes += high;
        bytes += low;
    }
}

// Code point 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::string& utf8, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        utf8 += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (codePoint >> 18));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::string utf8FromUtf16(std::string_view bytes, ByteOrder order) {
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return order == ByteOrder::LittleEndian ? first | (second << 8) : (first << 8) | second;
    };
    std::string utf8;
    utf8.reserve(bytes.size());
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t unit = unitAt(i);
        // A high surrogate at the end, or before a unit that is not a low surrogate, falls to the
        // single-unit branch.
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(i + 1))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else {
            appendUtf8(utf8, unit);
        }
    }
    return utf8;
}

std::string utf16FromUtf8(std::string_view utf8, ByteOrder order) {
    std::string bytes;
    bytes.reserve(utf8.size() * 2);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t codePoint = length == 1   ? lead
                                  : length == 2 ? lead & 0x1F
                                  : length == 3 ? lead & 0x0F
                                                : lead & 0x07;
        // The bound keeps reads inside the text when its last sequence is cut short.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        // 0x1F600 less 0x10000 is 0xF600, split into D800 + 0x3D and DC00 + 0x200.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            appendUnit(bytes, static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)), order);
            appendUnit(bytes, static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)), order);
        } else {
            appendUnit(bytes, static_cast<std::uint16_t>(codePoint), order);
        }
    }
    return bytes;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Only lead bytes are counted, one unit each; a lead of 0xF0 or more starts a four-byte
        // sequence, which needs a surrogate pair.
        if (!isContinuationByte(byte)) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace mirenza
