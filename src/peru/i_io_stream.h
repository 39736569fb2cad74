// peru/i_io_stream.h: a stream that can be read and written.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"

namespace peru {

/// A read/write stream. Its three own operations mean what the operations of
/// the same names in `IOutStream` mean; a read/write class implements both.
class PERU_EXPORT IIOStream : public virtual IInStream {
public:
    virtual void write(const void* buffer, int32_t n) = 0;
    virtual int32_t writeNonBlocking(const void* buffer, int32_t n) = 0;
    virtual void flush() = 0;
};

}  // namespace peru
