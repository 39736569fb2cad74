// peru/utf16_char_encoding.h: the UTF-16 encoding.
#pragma once

#include "peru/char_encoding_base.h"

namespace peru {

/// UTF-16 in 16-bit units of the machine's byte order (little-endian). A surrogate pair is one
/// character; lone surrogates are skipped when scanning, and a trailing odd byte is never part of a
/// character. Reached through `getUTF16Encoding`.
class PERU_EXPORT CUTF16CharEncoding : public CCharEncodingBase {
public:
    uint32_t getId() const override;
    const char* getName() const override;
    int getMaxCharSize() const override;
    int encodeChar(uint32_t codePoint, void* buffer, int bufferSize, int position) const override;
    int getEncodedSize(uint32_t codePoint) const override;
    int getCharSize(const void* buffer, int length, int position) const override;
    int countChars(const void* buffer, int length, int position) const override;
    int getTerminatedByteLength(const void* buffer) const override;
    int getByteOffsetOfChar(const void* buffer, int length, int n) const override;
    int findNextValid(const void* buffer, int length, int position) const override;
    int decodeNext(uint32_t& codePoint, const void* buffer, int length,
                   int position) const override;
    int decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                        int position) const override;
    bool canDecodeBackward() const override;
    int findPreviousValid(const void* buffer, int length, int position) const override;
    int decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                       int position) const override;
    int decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                            int position) const override;
    int decodeManyForward(uint32_t* codePoints, int n, int& count, const void* buffer, int length,
                          int position, int* positions) const override;
    int decodeManyBackward(uint32_t* codePoints, int n, int& count, const void* buffer, int length,
                           int position, int* positions) const override;
};

}  // namespace peru
