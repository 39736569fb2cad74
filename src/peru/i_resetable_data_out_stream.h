// peru/i_resetable_data_out_stream.h: a data output stream with markers.
#pragma once

#include "peru/i_data_out_stream.h"
#include "peru/i_resetable_out_stream.h"

namespace peru {

/// Granted only while the wrapped stream has markers.
class PERU_EXPORT IResetableDataOutStream : public virtual IDataOutStream,
                                              public virtual IResetableOutStream {};

}  // namespace peru
