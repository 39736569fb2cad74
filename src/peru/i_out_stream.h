// peru/i_out_stream.h: a stream that can be written.
#pragma once

#include <cstdint>

#include "peru/i_stream_base.h"

namespace peru {

class ICancellation;
class IInStream;

/// A writable stream. `write` writes all bytes, waiting where the target
/// must wait; `flush` raises `CMethodNotImplementedError` where the stream
/// cannot flush.
class PERU_EXPORT IOutStream : public virtual IStreamBase {
public:
    /// Copies everything `in` delivers up to its end, through `buffer` (null:
    /// one of `bufferSize` bytes is made for the copy); `cancel` may be null.
    virtual void copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                          ICancellation* cancel) = 0;
    virtual void write(const void* buffer, int32_t n) = 0;
    /// The number of bytes written now.
    virtual int32_t writeNonBlocking(const void* buffer, int32_t n) = 0;
    virtual void flush() = 0;
};

}  // namespace peru
