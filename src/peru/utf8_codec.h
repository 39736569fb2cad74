// peru/utf8_codec.h: the UTF-8 encoder and strict decoder that the UTF-8 and
// code-page encodings and the URI code share.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru {

/// The length of the sequence that `firstByte` starts: 1 to 4, or -1 for a
/// continuation byte (0x80 to 0xBF) and for 0xF8 and above.
PERU_EXPORT int utf8SequenceLength(uint8_t firstByte);

/// Writes `codePoint` (up to 0x10FFFF; surrogates like any other value) at
/// `position` when all its bytes fit; answers the position after it, or
/// `position` unchanged when nothing was written.
PERU_EXPORT int utf8Encode(uint32_t codePoint, void* buffer, int bufferSize, int position);

/// Strict: decodes the sequence that starts at `position` and lies within
/// `length`; answers the position after it, or -1 for an invalid, overlong or
/// truncated sequence and for values above 0x10FFFF.
PERU_EXPORT int utf8Decode(uint32_t& codePoint, const void* buffer, int length, int position);

/// The bytes `codePoint` needs in UTF-8; 0 above 0x10FFFF.
inline int utf8EncodedSize(uint32_t codePoint) {
    return codePoint < 0x80        ? 1
           : codePoint < 0x800     ? 2
           : codePoint < 0x10000   ? 3
           : codePoint <= 0x10FFFF ? 4
                                   : 0;
}

namespace detail {
// Forward scanning shared by the UTF-8 and the code-page encodings.
int utf8FindNextValid(const void* buffer, int length, int position);
int utf8DecodeNextValid(uint32_t& codePoint, const void* buffer, int length, int position);
int utf8ByteOffsetOfChar(const void* buffer, int length, int n);
int utf8CharSize(const void* buffer, int length, int position);
}  // namespace detail

}  // namespace peru
