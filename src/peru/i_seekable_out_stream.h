// peru/i_seekable_out_stream.h: an output stream that seeks.
#pragma once

#include <cstdint>

#include "peru/i_resetable_out_stream.h"

namespace peru {

/// An output stream that can go to any position in 0..length.
class PERU_EXPORT ISeekableOutStream : public virtual IResetableOutStream {
public:
    /// Raises `CInvalidArgError` for a position the stream cannot take.
    virtual void seek(int64_t position) = 0;
    /// `seek(getLength() + offset)`.
    virtual void seekFromEnd(int64_t offset) = 0;
    /// `seek(getPosition() + offset)`.
    virtual void seekFromCurrent(int64_t offset) = 0;
};

}  // namespace peru
