// peru/win32/debug_output.h: the process-wide debugger output, where error
// classes leave a trace of every error they make.
#pragma once

#include <string>

#include "peru/string.h"
#include "peru_export.h"

namespace peru::win32 {

/// Writes `text` as it is (add "\n" yourself) to stderr when the environment
/// variable PERU_TRACE is set, and to the test capture while one runs;
/// otherwise does nothing. Any thread.
PERU_EXPORT void outputDebugText(const String& text);

/// Starts collecting every later debug text (dropping what was collected).
PERU_EXPORT void startDebugOutputCaptureForTesting();
/// Ends the capture and answers what it collected, as UTF-8.
PERU_EXPORT std::string stopDebugOutputCaptureForTesting();

}  // namespace peru::win32
