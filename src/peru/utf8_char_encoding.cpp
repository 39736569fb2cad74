// peru/utf8_char_encoding.cpp: UTF-8 forward and backward scanning.
#include "peru/utf8_char_encoding.h"

#include <cstring>

#include "peru/utf8_codec.h"

namespace peru {

namespace {

bool isContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

int decodePreviousValidBytes(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position <= 0 || position > length)
        return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    if (bytes[position - 1] < 0x80) {
        codePoint = bytes[position - 1];
        return position - 1;
    }
    // Sequences never overlap (their inner bytes are continuation bytes), so
    // the nearest first byte whose sequence fits before the position is the
    // character a forward scan would deliver last.
    for (int start = position - 1; start >= 0; --start) {
        if (isContinuation(bytes[start]))
            continue;
        if (utf8Decode(codePoint, buffer, position, start) >= 0)
            return start;
    }
    return -1;
}

}  // namespace

uint32_t CUTF8CharEncoding::getId() const {
    return kUTF8EncodingId;
}

const char* CUTF8CharEncoding::getName() const {
    return "UTF-8";
}

int CUTF8CharEncoding::getMaxCharSize() const {
    return 4;
}

int CUTF8CharEncoding::encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                                  int position) const {
    return utf8Encode(codePoint, buffer, bufferSize, position);
}

int CUTF8CharEncoding::getEncodedSize(uint32_t codePoint) const {
    return utf8EncodedSize(codePoint);
}

int CUTF8CharEncoding::getCharSize(const void* buffer, int length, int position) const {
    return detail::utf8CharSize(buffer, length, position);
}

int CUTF8CharEncoding::getTerminatedByteLength(const void* buffer) const {
    return static_cast<int>(std::strlen(static_cast<const char*>(buffer)));
}

int CUTF8CharEncoding::getByteOffsetOfChar(const void* buffer, int length, int n) const {
    return detail::utf8ByteOffsetOfChar(buffer, length, n);
}

int CUTF8CharEncoding::findNextValid(const void* buffer, int length, int position) const {
    return detail::utf8FindNextValid(buffer, length, position);
}

int CUTF8CharEncoding::decodeNext(uint32_t& codePoint, const void* buffer, int length,
                                  int position) const {
    return utf8Decode(codePoint, buffer, length, position);
}

int CUTF8CharEncoding::decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                       int position) const {
    return detail::utf8DecodeNextValid(codePoint, buffer, length, position);
}

bool CUTF8CharEncoding::canDecodeBackward() const {
    return true;
}

int CUTF8CharEncoding::findPreviousValid(const void* buffer, int length, int position) const {
    uint32_t ignored;
    return decodePreviousValid(ignored, buffer, length, position);
}

int CUTF8CharEncoding::decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                                      int position) const {
    if (position <= 0 || position > length)
        return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    // A sequence has at most three continuation bytes after its first byte.
    int start = position - 1;
    while (start > 0 && start > position - 4 && isContinuation(bytes[start]))
        --start;
    uint32_t value;
    if (utf8Decode(value, buffer, position, start) != position)
        return -1;
    codePoint = value;
    return start;
}

int CUTF8CharEncoding::decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                                           int position) const {
    return decodePreviousValidBytes(codePoint, buffer, length, position);
}

int CUTF8CharEncoding::decodeManyForward(uint32_t* codePoints, int n, int& count,
                                         const void* buffer, int length, int position,
                                         int* positions) const {
    return decodeManyForwardWith(&detail::utf8DecodeNextValid, codePoints, n, count, buffer, length,
                                 position, positions);
}

int CUTF8CharEncoding::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                          const void* buffer, int length, int position,
                                          int* positions) const {
    return decodeManyBackwardWith(&decodePreviousValidBytes, codePoints, n, count, buffer, length,
                                  position, positions);
}

}  // namespace peru
