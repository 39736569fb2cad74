// peru/stream_copy.h: the copy loops that every stream class uses for
// `copyTo` and `copyFrom`, and the default `readFully` and `skipFully`.
#pragma once

#include <cstdint>

#include "peru/i_cancellation.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace peru {

/// The body of `IInStream::copyTo`: reads `in` until it reports its end and
/// writes each block to `out`. A read that gives nothing while the source is
/// not at its end waits 100 ms before the next try.
PERU_EXPORT void copyStreamTo(IInStream& in, IOutStream& out, void* buffer, int32_t bufferSize,
                              ICancellation* cancel);

/// The body of `IOutStream::copyFrom`: the same loop seen from the target.
PERU_EXPORT void copyStreamFrom(IOutStream& out, IInStream& in, void* buffer,
                                int32_t bufferSize, ICancellation* cancel);

/// One `read` of n bytes; `CEndOfStreamError` when fewer come.
PERU_EXPORT void readFullyByRead(IInStream& in, void* buffer, int32_t n);

/// One `skip` of n bytes; `CEndOfStreamError` when fewer are skipped.
PERU_EXPORT void skipFullyBySkip(IInStream& in, int32_t n);

}  // namespace peru
