// peru/base64.h: Base64 text of byte buffers (RFC 4648 alphabet, no line
// breaks) in both forms the system uses: with "=" padding and without. The
// streams that encode and decode on the fly are in base64_out_stream.h and
// base64_in_stream.h.
#pragma once

#include <cstdint>

#include "peru/i_memory_block.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// The padded text of `length` bytes: 4 * ceil(length / 3) characters.
PERU_EXPORT String encodeBase64(const void* bytes, int32_t length);

/// The bytes of a padded text of `length` characters, read in whole groups
/// of 4 (a rest of 1 to 3 characters is ignored). "=" as third or fourth
/// character ends a group early. Characters outside the alphabet are not
/// refused: they count as all bits set and spoil the bytes they reach.
PERU_EXPORT P<IMemoryBlock> decodeBase64(const char* text, int32_t length);

/// The unpadded text of `n` bytes, ceil(8n / 6) characters and a zero byte,
/// allocated with array new (free it with delete[]); null when the memory
/// cannot be had.
PERU_EXPORT char* base64EncodeUnpadded(const void* bytes, int32_t n);

/// Decodes the zero-terminated unpadded `text`; characters outside the
/// alphabet count as 0x80 and spoil the bits they reach, a last single
/// character gives no byte. `bytes` gets a new array of count + 1 bytes
/// (free it with delete[]). False only when the memory cannot be had.
PERU_EXPORT bool base64DecodeUnpadded(const char* text, uint8_t*& bytes, int32_t& count);

/// The same for a text of `length` characters that need not be terminated.
PERU_EXPORT bool base64DecodeUnpadded(const char* text, int32_t length, uint8_t*& bytes,
                                      int32_t& count);

}  // namespace peru
