// images/little_endian.h: the 32- and 64-bit little-endian fields of chunk headers.
#pragma once

#include <cstdint>

namespace chf {

// Stores and loads integers with the least significant byte first, by shifts alone, so the result
// is the same on any host: 0x0102 becomes 02 01 and six zero bytes. Callers supply 8 bytes, or 4
// for `loadUInt32`; nothing checks the length.
inline void storeInt64(uint8_t* bytes, int64_t value) {
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(uint64_t(value) >> (8 * i));
}

inline int64_t loadInt64(const uint8_t* bytes) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= uint64_t(bytes[i]) << (8 * i);
    return int64_t(value);
}

inline uint32_t loadUInt32(const uint8_t* bytes) {
    // The casts come before the shifts because a byte promoted to int and shifted by 24 could
    // reach the sign bit.
    return bytes[0] | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

}  // namespace chf
