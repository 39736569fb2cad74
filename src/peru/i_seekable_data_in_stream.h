// peru/i_seekable_data_in_stream.h: a data input stream that seeks.
#pragma once

#include "peru/i_resetable_data_in_stream.h"
#include "peru/i_seekable_in_stream.h"

namespace peru {

/// Granted only while the wrapped stream can seek.
class PERU_EXPORT ISeekableDataInStream : public virtual IResetableDataInStream,
                                             public virtual ISeekableInStream {};

}  // namespace peru
