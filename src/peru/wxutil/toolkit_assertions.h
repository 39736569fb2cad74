// peru/wxutil/toolkit_assertions.h: failed toolkit assertions as log lines.
// The toolkit's own handler shows a modal dialog, which stops a person at a
// damaged file and hangs a worker or a test that nobody answers.
#pragma once

#include <functional>

#include <wx/string.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// Takes one line naming the failed assertion. Called on the thread whose
/// toolkit call failed, so it must be safe on any thread.
using TToolkitAssertionSink = std::function<void(const wxString& line)>;

/// Replaces the toolkit's assertion handler: each failed assertion goes to
/// `sink` and the program goes on. The handler is process-wide, so is the
/// sink; a later call replaces it. Call at start, before other threads run.
PERU_WXUTIL_EXPORT void installToolkitAssertionSink(TToolkitAssertionSink sink);

/// "wx assertion failed: file:line in function: condition (message)".
PERU_WXUTIL_EXPORT wxString toolkitAssertionText(const wxString& file, int line,
                                                 const wxString& function,
                                                 const wxString& condition,
                                                 const wxString& message);

}  // namespace wxutil
