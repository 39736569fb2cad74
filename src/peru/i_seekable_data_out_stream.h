// peru/i_seekable_data_out_stream.h: a data output stream that seeks.
#pragma once

#include "peru/i_resetable_data_out_stream.h"
#include "peru/i_seekable_out_stream.h"

namespace peru {

/// Granted only while the wrapped stream can seek.
class PERU_EXPORT ISeekableDataOutStream : public virtual IResetableDataOutStream,
                                             public virtual ISeekableOutStream {};

}  // namespace peru
