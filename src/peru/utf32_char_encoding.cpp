// peru/utf32_char_encoding.cpp: UTF-32 units, one character each.
#include "peru/utf32_char_encoding.h"

#include <cstring>

namespace peru {

namespace {

uint32_t utf32UnitAt(const void* buffer, int position) {
    uint32_t unit;
    std::memcpy(&unit, static_cast<const uint8_t*>(buffer) + position, sizeof unit);
    return unit;
}

int decodeUnit(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0 || length - position < 4)
        return -1;
    codePoint = utf32UnitAt(buffer, position);
    return position + 4;
}

int decodePreviousUnit(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position > length)
        return -1;
    position -= position % 4;
    if (position <= 3)
        return -1;
    codePoint = utf32UnitAt(buffer, position - 4);
    return position - 4;
}

}  // namespace

uint32_t CUTF32CharEncoding::getId() const {
    return kUTF32EncodingId;
}

const char* CUTF32CharEncoding::getName() const {
    return "UTF-32";
}

int CUTF32CharEncoding::getMaxCharSize() const {
    return 4;
}

int CUTF32CharEncoding::encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                                   int position) const {
    if (!buffer || position < 0 || bufferSize - position < 4)
        return position;
    std::memcpy(static_cast<uint8_t*>(buffer) + position, &codePoint, sizeof codePoint);
    return position + 4;
}

int CUTF32CharEncoding::getEncodedSize(uint32_t) const {
    return 4;
}

int CUTF32CharEncoding::getCharSize(const void*, int length, int position) const {
    return position >= 0 && length - position >= 4 ? 4 : -1;
}

int CUTF32CharEncoding::countChars(const void*, int length, int position) const {
    return position >= 0 && position < length ? (length - position) / 4 : 0;
}

int CUTF32CharEncoding::getTerminatedByteLength(const void* buffer) const {
    int position = 0;
    while (utf32UnitAt(buffer, position) != 0)
        position += 4;
    return position;
}

int CUTF32CharEncoding::getByteOffsetOfChar(const void*, int length, int n) const {
    if (n < 0 || n > length / 4)
        return -1;
    return 4 * n;
}

int CUTF32CharEncoding::findNextValid(const void*, int length, int position) const {
    return position >= 0 && length - position >= 4 ? position : -1;
}

int CUTF32CharEncoding::decodeNext(uint32_t& codePoint, const void* buffer, int length,
                                   int position) const {
    return decodeUnit(codePoint, buffer, length, position);
}

int CUTF32CharEncoding::decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                        int position) const {
    return decodeNext(codePoint, buffer, length, position);
}

bool CUTF32CharEncoding::canDecodeBackward() const {
    return true;
}

int CUTF32CharEncoding::findPreviousValid(const void*, int length, int position) const {
    if (position > length)
        return -1;
    position -= position % 4;
    return position > 3 ? position - 4 : -1;
}

int CUTF32CharEncoding::decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                                       int position) const {
    return decodePreviousUnit(codePoint, buffer, length, position);
}

int CUTF32CharEncoding::decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                                            int position) const {
    return decodePrevious(codePoint, buffer, length, position);
}

int CUTF32CharEncoding::decodeManyForward(uint32_t* codePoints, int n, int& count,
                                          const void* buffer, int length, int position,
                                          int* positions) const {
    return decodeManyForwardWith(&decodeUnit, codePoints, n, count, buffer, length, position,
                                 positions);
}

int CUTF32CharEncoding::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                           const void* buffer, int length, int position,
                                           int* positions) const {
    return decodeManyBackwardWith(&decodePreviousUnit, codePoints, n, count, buffer, length,
                                  position, positions);
}

}  // namespace peru
