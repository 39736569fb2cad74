// peru/i_seekable_io_stream.h: a read/write stream that seeks.
#pragma once

#include <cstdint>

#include "peru/i_resetable_io_stream.h"

namespace peru {

/// A read/write stream that can go to any position in 0..length.
class PERU_EXPORT ISeekableIOStream : public virtual IResetableIOStream {
public:
    /// Raises `CInvalidArgError` for a position the stream cannot take.
    virtual void seek(int64_t position) = 0;
    /// `seek(getLength() + offset)`.
    virtual void seekFromEnd(int64_t offset) = 0;
    /// `seek(getPosition() + offset)`.
    virtual void seekFromCurrent(int64_t offset) = 0;
};

}  // namespace peru
