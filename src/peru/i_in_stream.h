// peru/i_in_stream.h: a stream that can be read.
#pragma once

#include <cstdint>

#include "peru/i_stream_base.h"

namespace peru {

class ICancellation;
class IOutStream;

/// A readable stream. `read` waits where its source can wait (a socket)
/// until n bytes came or the source ended; the non-blocking forms deliver
/// what is at hand. `readFully` and `skipFully` raise `CEndOfStreamError`
/// when fewer bytes come.
class PERU_EXPORT IInStream : public virtual IStreamBase {
public:
    /// Copies everything up to the end to `out` through `buffer` (null: one
    /// of `bufferSize` bytes is made for the copy); `cancel` may be null.
    virtual void copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                        ICancellation* cancel) = 0;
    virtual void readFully(void* buffer, int32_t n) = 0;
    /// The number of bytes delivered; fewer than n means the end.
    virtual int32_t read(void* buffer, int32_t n) = 0;
    virtual int32_t readNonBlocking(void* buffer, int32_t n) = 0;
    virtual void skipFully(int32_t n) = 0;
    virtual int32_t skip(int32_t n) = 0;
    virtual int32_t skipNonBlocking(int32_t n) = 0;
    virtual bool isAtEnd() = 0;
};

}  // namespace peru
