// peru/char_encoding_base.cpp: counting and batch decoding for all encodings.
#include "peru/char_encoding_base.h"

namespace peru {

// Counts and decodes characters through the virtual single-character operations of the concrete
// encoding. Counting hops from character to character by `getCharSize`; where that gives 0 or
// less, `findNextValid` supplies the next usable position, so skipped bytes add nothing to the
// count. The two batch methods wrap the skipping decoders in lambdas and leave the looping to the
// shared templates.
int CCharEncodingBase::countChars(const void* buffer, int length, int position) const {
    // A negative position, the failure result of the searching and decoding calls, counts as
    // nothing left.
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
            // Without this exit a size of 0 would leave the position unchanged and the loop would
            // not end.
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
    return decodeManyForwardWith(
        [this](uint32_t& c, const void* b, int l, int p) { return decodeNextValid(c, b, l, p); },
        codePoints, n, count, buffer, length, position, positions);
}

int CCharEncodingBase::decodeManyBackward(uint32_t* codePoints, int n, int& count,
                                          const void* buffer, int length, int position,
                                          int* positions) const {
    return decodeManyBackwardWith([this](uint32_t& c, const void* b, int l,
                                         int p) { return decodePreviousValid(c, b, l, p); },
                                  codePoints, n, count, buffer, length, position, positions);
}

}  // namespace peru
