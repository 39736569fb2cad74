// peru/utf16_char_encoding.cpp: UTF-16 scanning.
#include "peru/utf16_char_encoding.h"

#include <cstring>

namespace peru {

namespace {

uint16_t utf16UnitAt(const void* buffer, int position) {
    uint16_t unit;
    std::memcpy(&unit, static_cast<const uint8_t*>(buffer) + position, sizeof unit);
    return unit;
}

void putUnit(void* buffer, int position, uint32_t unit) {
    uint16_t value = static_cast<uint16_t>(unit);
    std::memcpy(static_cast<uint8_t*>(buffer) + position, &value, sizeof value);
}

bool isHigh(uint16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(uint16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isSurrogate(uint16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

uint32_t combine(uint16_t high, uint16_t low) {
    return 0x10000 + ((static_cast<uint32_t>(high) & 0x3FF) << 10) + (low & 0x3FF);
}

/// Backward scans start on a unit boundary even when given an odd end.
int unitBoundary(int position) {
    return position & ~1;
}

int decodeUnits(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0 || length - position < 2)
        return -1;
    uint16_t unit = utf16UnitAt(buffer, position);
    if (!isSurrogate(unit)) {
        codePoint = unit;
        return position + 2;
    }
    if (isHigh(unit) && length - position >= 4) {
        uint16_t low = utf16UnitAt(buffer, position + 2);
        if (isLow(low)) {
            codePoint = combine(unit, low);
            return position + 4;
        }
    }
    return -1;
}

int decodeValidUnits(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0)
        return -1;
    for (; position + 2 <= length; position += 2) {
        int next = decodeUnits(codePoint, buffer, length, position);
        if (next >= 0)
            return next;
    }
    return -1;
}

int decodePreviousValidUnits(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position > length)
        return -1;
    position = unitBoundary(position);
    for (int start = position - 2; start >= 0; start -= 2) {
        uint16_t unit = utf16UnitAt(buffer, start);
        if (!isSurrogate(unit)) {
            codePoint = unit;
            return start;
        }
        if (isHigh(unit) && start + 4 <= position) {
            uint16_t low = utf16UnitAt(buffer, start + 2);
            if (isLow(low)) {
                codePoint = combine(unit, low);
                return start;
            }
        }
    }
    return -1;
}

}  // namespace

uint32_t CUTF16CharEncoding::getId() const {
    return kUTF16EncodingId;
}

const char* CUTF16CharEncoding::getName() const {
    return "UTF-16";
}

int CUTF16CharEncoding::getMaxCharSize() const {
    return 4;
}

int CUTF16CharEncoding::encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                                   int position) const {
    int size = getEncodedSize(codePoint);
    if (size == 0 || !buffer || position < 0 || size > bufferSize - position)
        return position;
    if (size == 4) {
        putUnit(buffer, position, 0xD800 | ((codePoint - 0x10000) >> 10));
        putUnit(buffer, position + 2, 0xDC00 | (codePoint & 0x3FF));
    } else {
        putUnit(buffer, position, codePoint);
    }
    return position + size;
}

int CUTF16CharEncoding::getEncodedSize(uint32_t codePoint) const {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return codePoint >= 0x10000 ? 4 : 2;
}

int CUTF16CharEncoding::getCharSize(const void* buffer, int length, int position) const {
    uint32_t ignored;
    int next = decodeNext(ignored, buffer, length, position);
    return next < 0 ? -1 : next - position;
}

int CUTF16CharEncoding::countChars(const void* buffer, int length, int position) const {
    if (position < 0)
        return 0;
    int count = 0;
    uint32_t ignored;
    while ((position = decodeValidUnits(ignored, buffer, length, position)) >= 0)
        ++count;
    return count;
}

int CUTF16CharEncoding::getTerminatedByteLength(const void* buffer) const {
    int position = 0;
    while (utf16UnitAt(buffer, position) != 0)
        position += 2;
    return position;
}

int CUTF16CharEncoding::getByteOffsetOfChar(const void* buffer, int length, int n) const {
    if (n < 0)
        return -1;
    int offset = 0;
    uint32_t ignored;
    for (int i = 0; i < n; ++i) {
        offset = decodeNextValid(ignored, buffer, length, offset);
        if (offset < 0)
            return -1;
    }
    return offset;
}

int CUTF16CharEncoding::findNextValid(const void* buffer, int length, int position) const {
    if (position < 0)
        return -1;
    uint32_t ignored;
    for (; position + 2 <= length; position += 2) {
        if (decodeNext(ignored, buffer, length, position) >= 0)
            return position;
    }
    return -1;
}

int CUTF16CharEncoding::decodeNext(uint32_t& codePoint, const void* buffer, int length,
                                   int position) const {
    return decodeUnits(codePoint, buffer, length, position);
}

int CUTF16CharEncoding::decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                        int position) const {
    return decodeValidUnits(codePoint, buffer, length, position);
}

bool CUTF16CharEncoding::canDecodeBackward() const {
    return true;
}

int CUTF16CharEncoding::findPreviousValid(const void* buffer, int length, int position) const {
    if (position > length)
        return -1;
    uint32_t ignored;
    for (position = unitBoundary(position); position >= 2; position -= 2) {
        int start = decodePrevious(ignored, buffer, length, position);
        if (start >= 0)
            return start;
    }
    return -1;
}

int CUTF16CharEncoding::decodePrevious(uint32_t& codePoint, const void* buffer, int length,
                                       int position) const {
    if (position > length || (position & 1) != 0 || position < 2)
        return -1;
    uint16_t unit = utf16UnitAt(buffer, position - 2);
    if (!isLow(unit)) {
        codePoint = unit;
        return position - 2;
    }
    if (position >= 4) {
        uint16_t high = utf16UnitAt(buffer, position - 4);
        if (isHigh(high)) {
            codePoint = combine(high, unit);
            return position - 4;
        }
    }
    return -1;
}

int CUTF16CharEncoding::decodePreviousValid(uint32_t& codePoint, const void* buffer, int length,
                                            int position) const {
    return decodePreviousValidUnits(codePoint, buffer, length, position);
}

int CUTF16CharEncoding::decodeManyForward(uint32_t* codePoints, int n, int& count,
                                          const void* buffer, int length, int position,
                                          int* positions) const {
    return decodeManyForwardWith(&decodeValidUnits, codePoints, n, count, buffer, length, position,
                                 positions);
}

int CUTF16CharEncoding::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                           const void* buffer, int length, int position,
                                           int* positions) const {
    return decodeManyBackwardWith(&decodePreviousValidUnits, codePoints, n, count, buffer, length,
                                  position, positions);
}

}  // namespace peru
