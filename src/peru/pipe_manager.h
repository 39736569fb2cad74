// peru/pipe_manager.h: the accessor of the global pipe manager.
#pragma once

#include "peru/i_pipe_manager.h"

namespace peru {

/// The process-wide pipe manager, made on the first request.
PERU_EXPORT const P<IPipeManager>& getPipeManager();

}  // namespace peru
