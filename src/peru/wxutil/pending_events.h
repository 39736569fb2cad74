// peru/wxutil/pending_events.h: letting the toolkit handle what is queued,
// so that windows keep painting while the main thread does long work.
#pragma once

#include "peru_wxutil_export.h"

namespace wxutil {

/// Dispatches the application's events while it has pending ones; nothing
/// without an application object. Main thread only.
PERU_WXUTIL_EXPORT void dispatchPendingEvents();

}  // namespace wxutil
