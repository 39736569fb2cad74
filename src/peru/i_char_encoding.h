// peru/i_char_encoding.h: the interface through which strings encode, decode,
// measure and count the characters of their byte buffers.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Encoding ids: the four bytes of the name, little-endian in memory.
constexpr uint32_t kUTF8EncodingId = 0x38465455;      // "UTF8"
constexpr uint32_t kUTF16EncodingId = 0x36314655;     // "UF16"
constexpr uint32_t kUTF32EncodingId = 0x32334655;     // "UF32"
constexpr uint32_t kCodePageEncodingId = 0x47504443;  // "CDPG"
constexpr uint32_t kLatin1EncodingId = 0x3154414C;    // "LAT1"

/// One character encoding. The five encodings are stateless global objects
/// (see char_encodings.h); any thread may use them at once.
///
/// Positions and lengths are byte offsets and byte counts into a buffer; a
/// returned position of -1 means failure. Invalid input is never an error:
/// the strict decoders answer -1, the skipping ones pass over invalid bytes.
/// Positions outside 0 to `length` answer -1 (or 0 characters) and read
/// nothing. Only the code-page encoding raises: its backward operations raise
/// `CMethodNotImplementedError` (see `canDecodeBackward`).
class PERU_EXPORT ICharEncoding : public virtual IBase {
public:
    virtual uint32_t getId() const = 0;
    virtual const char* getName() const = 0;
    /// The most bytes one character can take.
    virtual int getMaxCharSize() const = 0;
    /// Writes `codePoint` at `position`; the position after it, or `position`
    /// unchanged when the code point cannot be encoded or does not fit.
    virtual int encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                           int position) const = 0;
    /// The bytes `codePoint` needs; 0 when it cannot be encoded.
    virtual int getEncodedSize(uint32_t codePoint) const = 0;
    /// The bytes of the character that starts at `position`; -1 when none does.
    virtual int getCharSize(const void* buffer, int length, int position) const = 0;
    /// The characters from `position` to the end, invalid bytes skipped.
    virtual int countChars(const void* buffer, int length, int position) const = 0;
    /// The bytes before the terminator (an encoded code point 0).
    virtual int getTerminatedByteLength(const void* buffer) const = 0;
    /// The byte offset after the first `n` characters, invalid bytes
    /// skipped; -1 when there are fewer than `n` (or `n` is negative).
    virtual int getByteOffsetOfChar(const void* buffer, int length, int n) const = 0;
    /// The first position at or after `position` where a valid character
    /// starts; -1 when there is none.
    virtual int findNextValid(const void* buffer, int length, int position) const = 0;
    /// Strict: decodes the character that starts exactly at `position`; the
    /// position after it, or -1.
    virtual int decodeNext(uint32_t& codePoint, const void* buffer, int length,
                           int position) const = 0;
    /// Skips invalid bytes from `position` on and decodes the first valid
    /// character; the position after it, or -1 at the end.
    virtual int decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                int position) const = 0;
    /// Whether the four backward operations work.
    virtual bool canDecodeBackward() const = 0;
    /// The start of the last valid character that ends at or before
    /// `position`; -1 when there is none.
    virtual int findPreviousValid(const void* buffer, int length, int position) const = 0;
    /// Strict: the character that ends exactly at `position`; its start, or -1.
    virtual int decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                               int position) const = 0;
    /// Skips invalid bytes backward from `position` and decodes the last valid
    /// character before it; its start, or -1.
    virtual int decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                                    int position) const = 0;
    /// Decodes up to `n` characters forward with `decodeNextValid` into
    /// `codePoints`, their number into `count`; `positions` (may be null)
    /// receives the position where each decoding began. Answers the position
    /// after the last character decoded (`position` when none).
    virtual int decodeManyForward(uint32_t* codePoints, int n, int& count, const void* buffer,
                                  int length, int position, int* positions) const = 0;
    /// The same backward with `decodePreviousValid`; `positions` receives each
    /// character's start. Answers the start of the last character decoded.
    virtual int decodeManyBackward(uint32_t* codePoints, int n, int& count, const void* buffer,
                                   int length, int position, int* positions) const = 0;
};

}  // namespace peru
