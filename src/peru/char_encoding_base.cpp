// peru/char_encoding_base.cpp: counting and batch decoding for all encodings.
#include "peru/char_encoding_base.h"

namespace peru {

int CCharEncodingBase::countChars(const void* buffer, int length, int position) const {
    if (position < 0)
        return 0;
    int count = 0;
    while (position < length) {
        int size = getCharSize(buffer, length, position);
        if (size <= 0) {
            position = findNextValid(buffer, length, position);
            if (position < 0)
                break;
            size = getCharSize(buffer, length, position);
            if (size <= 0)
                break;
        }
        ++count;
        position += size;
    }
    return count;
}

int CCharEncodingBase::decodeManyForward(uint32_t* codePoints, int n, int& count,
                                         const void* buffer, int length, int position,
                                         int* positions) const {
    count = 0;
    while (count < n) {
        if (positions)
            positions[count] = position;
        int next = decodeNextValid(codePoints[count], buffer, length, position);
        if (next < 0)
            break;
        ++count;
        position = next;
    }
    return position;
}

int CCharEncodingBase::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                          const void* buffer, int length, int position,
                                          int* positions) const {
    count = 0;
    while (count < n) {
        int start = decodePreviousValid(codePoints[count], buffer, length, position);
        if (start < 0)
            break;
        if (positions)
            positions[count] = start;
        ++count;
        position = start;
    }
    return position;
}

}  // namespace peru
