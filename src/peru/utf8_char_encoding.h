// peru/utf8_char_encoding.h: the UTF-8 encoding (reached through
// `getUTF8Encoding`).
#pragma once

#include "peru/char_encoding_base.h"

namespace peru {

/// UTF-8 with the strict decoder of utf8_codec.h; invalid, overlong and
/// truncated sequences are skipped byte by byte when scanning.
class PERU_EXPORT CUTF8CharEncoding : public CCharEncodingBase {
public:
    uint32_t getId() const override;
    const char* getName() const override;
    int getMaxCharSize() const override;
    int encodeChar(uint32_t codePoint, void* buffer, int bufferSize, int position) const override;
    int getEncodedSize(uint32_t codePoint) const override;
    int getCharSize(const void* buffer, int length, int position) const override;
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
