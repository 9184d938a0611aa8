#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirenza {

// UTF-16 text as the bytes of a file, and its UTF-8 form. A surrogate without its partner is
// carried over as UTF-8 carries any other code point below 0x10000, so that every sequence of
// UTF-16 units has a UTF-8 form whose units utf16Length counts one for one.

enum class ByteOrder {
    LittleEndian,
    BigEndian,
};

// The UTF-8 form of UTF-16 bytes; an odd last byte is no unit and is left out.
std::string utf8FromUtf16(std::string_view bytes, ByteOrder order);

// The UTF-16 bytes of UTF-8 text, which must be valid UTF-8 or come from utf8FromUtf16.
std::string utf16FromUtf8(std::string_view utf8, ByteOrder order);

// How many UTF-16 units the UTF-8 text takes.
std::size_t utf16Length(std::string_view utf8);

}  // namespace mirenza
