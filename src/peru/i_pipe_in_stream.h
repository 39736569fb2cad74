// peru/i_pipe_in_stream.h: the input stream of a pipe end.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"

namespace peru {

/// Reads what waits in a pipe; `read` never waits for more.
class PERU_EXPORT IPipeInStream : public virtual IInStream {
public:
    /// A time-out for reads, in milliseconds; the named-pipe streams ignore it.
    virtual void setReadTimeout(int32_t milliseconds) = 0;
    /// The number of bytes waiting.
    virtual int32_t bytesAvailable() = 0;
};

}  // namespace peru
