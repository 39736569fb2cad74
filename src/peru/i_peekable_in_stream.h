// peru/i_peekable_in_stream.h: look-ahead on an input stream.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

class ICancellation;
class IMemoryBlock;

/// Bytes can be looked at before they are consumed: `peek` hands out bytes
/// without consuming them, and every consuming or querying operation of the
/// stream first gives them back. Implemented by `CPeekableInStream`.
class PERU_EXPORT IPeekableInStream : public virtual IBase {
public:
    /// Copies up to `length` bytes that follow the bytes peeked so far; the
    /// number copied (fewer at the end of the source).
    virtual int32_t peek(void* buffer, int32_t length) = 0;
    /// The stream position just after the bytes peeked so far.
    virtual int64_t getPeekPosition() = 0;
    /// The offset from the current position of the first occurrence of the
    /// pattern's bytes within the next `limit` bytes, or -1. `cancel` may be
    /// null; a cancelled search answers -1.
    virtual int64_t find(const IMemoryBlock* pattern, int32_t limit, ICancellation* cancel) = 0;
    /// Peeked bytes become unread again.
    virtual void rewindPeek() = 0;
    /// Gives up every buffered byte; reading goes on at the source.
    virtual void discardBuffer() = 0;
};

}  // namespace peru
