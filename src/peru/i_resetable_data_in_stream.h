// peru/i_resetable_data_in_stream.h: a data input stream with markers.
#pragma once

#include "peru/i_data_in_stream.h"
#include "peru/i_resetable_in_stream.h"

namespace peru {

/// Granted only while the wrapped stream has markers.
class PERU_EXPORT IResetableDataInStream : public virtual IDataInStream,
                                              public virtual IResetableInStream {};

}  // namespace peru
