// peru/string_position.h: a position in a string, carrying the byte offset
// with the character index so that scans resume without counting again.
#pragma once

#include <cstdint>

namespace peru {

/// A character index with the byte offset of that character's first byte in
/// one string's buffer. (0, 0) is the start; (-1, -1) is the invalid position:
/// "nothing found" as a result, "the end of the text" as the start of a
/// backward scan or the end of a range. A position belongs to the string it
/// was obtained from.
struct SStringPosition {
    int32_t charIndex = 0;
    int32_t byteOffset = 0;

    constexpr SStringPosition() = default;
    constexpr SStringPosition(int32_t index, int32_t offset)
        : charIndex(index), byteOffset(offset) {}

    static constexpr SStringPosition invalid() { return SStringPosition(-1, -1); }
    constexpr bool isValid() const { return charIndex >= 0; }
    constexpr bool operator==(const SStringPosition& other) const {
        return charIndex == other.charIndex && byteOffset == other.byteOffset;
    }
    constexpr bool operator!=(const SStringPosition& other) const { return !(*this == other); }
};

}  // namespace peru
