// peru/utf8_codec.cpp: UTF-8 sequences.
#include "peru/utf8_codec.h"

namespace peru {

int utf8SequenceLength(uint8_t firstByte) {
    if (firstByte < 0x80)
        return 1;
    if (firstByte < 0xC0)
        return -1;
    if (firstByte < 0xE0)
        return 2;
    if (firstByte < 0xF0)
        return 3;
    if (firstByte < 0xF8)
        return 4;
    return -1;
}

int utf8Encode(uint32_t codePoint, void* buffer, int bufferSize, int position) {
    int size = utf8EncodedSize(codePoint);
    if (size == 0 || !buffer || position < 0 || size > bufferSize - position)
        return position;
    uint8_t* out = static_cast<uint8_t*>(buffer) + position;
    switch (size) {
    case 1:
        out[0] = static_cast<uint8_t>(codePoint);
        break;
    case 2:
        out[0] = static_cast<uint8_t>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
        break;
    case 3:
        out[0] = static_cast<uint8_t>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
        break;
    default:
        out[0] = static_cast<uint8_t>(0xF0 | (codePoint >> 18));
        out[1] = static_cast<uint8_t>(0x80 | ((codePoint >> 12) & 0x3F));
        out[2] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
        out[3] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
        break;
    }
    return position + size;
}

int utf8Decode(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0 || position >= length)
        return -1;
    const uint8_t* in = static_cast<const uint8_t*>(buffer) + position;
    uint8_t first = in[0];
    if (first < 0x80) {
        codePoint = first;
        return position + 1;
    }
    int size = utf8SequenceLength(first);
    if (size < 0 || size > length - position)
        return -1;
    uint32_t value = first & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        if ((in[i] & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (in[i] & 0x3F);
    }
    // The smallest value each length may carry; shorter forms are refused.
    static const uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[size] || value > 0x10FFFF)
        return -1;
    codePoint = value;
    return position + size;
}

namespace detail {

int utf8FindNextValid(const void* buffer, int length, int position) {
    if (position < 0)
        return -1;
    uint32_t ignored;
    for (; position < length; ++position) {
        if (utf8Decode(ignored, buffer, length, position) >= 0)
            return position;
    }
    return -1;
}

int utf8DecodeNextValid(uint32_t& codePoint, const void* buffer, int length, int position) {
    if (position < 0)
        return -1;
    if (position < length && static_cast<const uint8_t*>(buffer)[position] < 0x80) {
        codePoint = static_cast<const uint8_t*>(buffer)[position];
        return position + 1;
    }
    for (; position < length; ++position) {
        int next = utf8Decode(codePoint, buffer, length, position);
        if (next >= 0)
            return next;
    }
    return -1;
}

int utf8ByteOffsetOfChar(const void* buffer, int length, int n) {
    if (n < 0)
        return -1;
    int offset = 0;
    uint32_t ignored;
    for (int i = 0; i < n; ++i) {
        offset = utf8DecodeNextValid(ignored, buffer, length, offset);
        if (offset < 0)
            return -1;
    }
    return offset;
}

int utf8CharSize(const void* buffer, int length, int position) {
    uint32_t ignored;
    int next = utf8Decode(ignored, buffer, length, position);
    return next < 0 ? -1 : next - position;
}

}  // namespace detail

}  // namespace peru
