// peru/char_encoding_base.h: the part every encoding shares: counting and
// batch decoding built on the encoding's own single-character operations.
#pragma once

#include "peru/i_char_encoding.h"
#include "peru/object.h"

namespace peru {

/// Base of the five encoding classes; they add no fields. Stateless, so any
/// thread may use an encoding at once.
class PERU_EXPORT CCharEncodingBase : public CObject, public virtual ICharEncoding {
public:
    int countChars(const void* buffer, int length, int position) const override;
    int decodeManyForward(uint32_t* codePoints, int n, int& count, const void* buffer, int length,
                          int position, int* positions) const override;
    int decodeManyBackward(uint32_t* codePoints, int n, int& count, const void* buffer,
                           int length, int position, int* positions) const override;
};

}  // namespace peru
