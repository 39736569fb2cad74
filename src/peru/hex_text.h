// peru/hex_text.h: bytes as lower-case hexadecimal text and back.
#pragma once

#include <cstdint>

#include "peru/i_memory_block.h"
#include "peru/string.h"

namespace peru {

/// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
constexpr int hexDigitValue(char32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A') + 10;
    return -1;
}

/// Two lower-case digits per byte, high nibble first.
PERU_EXPORT String bytesToHex(const void* bytes, int32_t n);

/// Sets the block's size to `offset` + half the character count and stores
/// each pair of digits (either case) from `offset` on; a last odd character
/// is not read. A pair with another character raises `CParseError` "Error
/// parsing hex data."; the bytes before it stay stored.
PERU_EXPORT void hexToBytes(const String& text, IMemoryBlock* block, int32_t offset);

}  // namespace peru
