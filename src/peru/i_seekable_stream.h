// peru/i_seekable_stream.h: seeking, whatever the direction.
#pragma once

#include <cstdint>

#include "peru/i_resetable_stream.h"

namespace peru {

/// Seek operations of a stream that can go to any position.
class PERU_EXPORT ISeekableStream : public virtual IResetableStream {
public:
    /// Raises `CInvalidArgError` for a position the stream cannot take.
    virtual void seek(int64_t position) = 0;
    /// `seek(getLength() + offset)`.
    virtual void seekFromEnd(int64_t offset) = 0;
    /// `seek(getPosition() + offset)`.
    virtual void seekFromCurrent(int64_t offset) = 0;
};

}  // namespace peru
