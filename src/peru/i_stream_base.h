// peru/i_stream_base.h: what every stream answers, whatever its direction.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru {

/// The common part of all streams. A stream implements the interfaces of its
/// abilities; ask for richer ones with `query<T>`. Positions and lengths are
/// 64-bit, byte counts of single calls 32-bit. Each class states its own
/// thread rule.
class PERU_EXPORT IStreamBase : public virtual IBase {
public:
    /// The current position (bytes read or written so far where the stream
    /// cannot seek).
    virtual int64_t getPosition() = 0;
    /// The total length, -1 when the stream cannot tell.
    virtual int64_t getLength() = 0;
    virtual bool isClosed() = 0;
    virtual void close() = 0;
    /// What the stream reads or writes; null when it has no URI.
    virtual P<IURI> getURI() = 0;
};

}  // namespace peru
