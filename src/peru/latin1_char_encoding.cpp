// peru/latin1_char_encoding.cpp: one byte per character.
#include "peru/latin1_char_encoding.h"

#include <cstring>

namespace peru {

namespace {

int decodeByte(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0 || position >= length)
        return -1;
    codePoint = static_cast<const uint8_t*>(buffer)[position];
    return position + 1;
}

int decodePreviousByte(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position <= 0 || position > length)
        return -1;
    codePoint = static_cast<const uint8_t*>(buffer)[position - 1];
    return position - 1;
}

}  // namespace

uint32_t CLatin1CharEncoding::getId() const {
    return kLatin1EncodingId;
}

const char* CLatin1CharEncoding::getName() const {
    return "Latin-1";
}

int CLatin1CharEncoding::getMaxCharSize() const {
    return 1;
}

int CLatin1CharEncoding::encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                                    int position) const {
    if (!buffer || position < 0 || bufferSize - position < 1)
        return position;
    static_cast<uint8_t*>(buffer)[position] =
        codePoint < 256 ? static_cast<uint8_t>(codePoint) : '?';
    return position + 1;
}

int CLatin1CharEncoding::getEncodedSize(uint32_t) const {
    return 1;
}

int CLatin1CharEncoding::getCharSize(const void*, int length, int position) const {
    return position >= 0 && position < length ? 1 : -1;
}

int CLatin1CharEncoding::countChars(const void*, int length, int position) const {
    return position >= 0 && position < length ? length - position : 0;
}

int CLatin1CharEncoding::getTerminatedByteLength(const void* buffer) const {
    return static_cast<int>(std::strlen(static_cast<const char*>(buffer)));
}

int CLatin1CharEncoding::getByteOffsetOfChar(const void*, int length, int n) const {
    return n >= 0 && n <= length ? n : -1;
}

int CLatin1CharEncoding::findNextValid(const void*, int length, int position) const {
    return position >= 0 && position < length ? position : -1;
}

int CLatin1CharEncoding::decodeNext(uint32_t& codePoint, const void* buffer, int length,
                                    int position) const {
    return decodeByte(codePoint, buffer, length, position);
}

int CLatin1CharEncoding::decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                         int position) const {
    return decodeNext(codePoint, buffer, length, position);
}

bool CLatin1CharEncoding::canDecodeBackward() const {
    return true;
}

int CLatin1CharEncoding::findPreviousValid(const void*, int length, int position) const {
    return position > 0 && position <= length ? position - 1 : -1;
}

int CLatin1CharEncoding::decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                                        int position) const {
    return decodePreviousByte(codePoint, buffer, length, position);
}

int CLatin1CharEncoding::decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                                             int position) const {
    return decodePrevious(codePoint, buffer, length, position);
}

int CLatin1CharEncoding::decodeManyForward(uint32_t* codePoints, int n, int& count,
                                           const void* buffer, int length, int position,
                                           int* positions) const {
    return decodeManyForwardWith(&decodeByte, codePoints, n, count, buffer, length, position,
                                 positions);
}

int CLatin1CharEncoding::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                            const void* buffer, int length, int position,
                                            int* positions) const {
    return decodeManyBackwardWith(&decodePreviousByte, codePoints, n, count, buffer, length,
                                  position, positions);
}

}  // namespace peru
