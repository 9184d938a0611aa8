/*
 * Appends unsigned integers to a byte array least significant byte first, as the DIB header fields
 * of the icon images are written.
 */
#pragma once

#include <QByteArray>
#include <cstdint>

namespace mirenza::skygen {

// The low byte goes first: 0x1234 appends 0x34, then 0x12.
inline void appendU16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

inline void appendU32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

}  // namespace mirenza::skygen
