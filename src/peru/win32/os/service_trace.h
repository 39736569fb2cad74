// peru/win32/os/service_trace.h: diagnostics of the service object.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Writes `line` (ending with its own line feed) to stderr when the
/// environment variable PERU_TRACE is set.
PERU_EXPORT void writeServiceTrace(const std::string& line);

}  // namespace peru::win32::os
