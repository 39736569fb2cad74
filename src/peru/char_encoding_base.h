// peru/char_encoding_base.h: the part every encoding shares: counting and
// batch decoding built on the encoding's own single-character operations.
#pragma once

#include "peru/i_char_encoding.h"
#include "peru/object.h"

namespace peru {

/// The shared batch loops over an encoding's own skipping decoders. The
/// encodings call them with their non-virtual decoders, so that a batch of
/// characters costs one virtual call.
template <class DecodeNextValid>
int decodeManyForwardWith(DecodeNextValid decodeNextValid, uint32_t* codePoints, int n, int& count,
                          const void* buffer, int length, int position, int* positions) {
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

template <class DecodePreviousValid>
int decodeManyBackwardWith(DecodePreviousValid decodePreviousValid, uint32_t* codePoints, int n,
                           int& count, const void* buffer, int length, int position,
                           int* positions) {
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

/// Base of the five encoding classes; they add no fields. Stateless, so any
/// thread may use an encoding at once.
class PERU_EXPORT CCharEncodingBase : public CObject, public virtual ICharEncoding {
public:
    int countChars(const void* buffer, int length, int position) const override;
    int decodeManyForward(uint32_t* codePoints, int n, int& count, const void* buffer, int length,
                          int position, int* positions) const override;
    int decodeManyBackward(uint32_t* codePoints, int n, int& count, const void* buffer, int length,
                           int position, int* positions) const override;
};

}  // namespace peru
