// peru/i_pipe_out_stream.h: the output stream of a pipe end.
#pragma once

#include "peru/i_out_stream.h"

namespace peru {

/// Writes into a pipe (or into all pipes of a server).
class PERU_EXPORT IPipeOutStream : public virtual IOutStream {};

}  // namespace peru
