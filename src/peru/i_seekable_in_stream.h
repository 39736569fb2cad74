// peru/i_seekable_in_stream.h: an input stream that seeks.
#pragma once

#include <cstdint>

#include "peru/i_resetable_in_stream.h"

namespace peru {

/// An input stream that can go to any position in 0..length.
class PERU_EXPORT ISeekableInStream : public virtual IResetableInStream {
public:
    /// Raises `CInvalidArgError` for a position the stream cannot take.
    virtual void seek(int64_t position) = 0;
    /// `seek(getLength() + offset)`.
    virtual void seekFromEnd(int64_t offset) = 0;
    /// `seek(getPosition() + offset)`.
    virtual void seekFromCurrent(int64_t offset) = 0;
};

}  // namespace peru
