// med/byte_size.h: the editor's text form of a byte count, shown by the copy dialog, the
// movie engine's status frame and the file browser.
#pragma once

#include <cstdint>

#include "peru/string.h"
#include "med_export.h"

namespace med {

/// "<n> GB" above 1 GiB (when allowed), "<n> MB" above 1 MiB, "<n> KB" above 1 KiB, else
/// "<n> Bytes"; whole units, rounded down. A negative count is shown as it is, in Bytes.
MED_EXPORT peru::String formatByteSize(int64_t bytes, bool allowGigabytes);

}  // namespace med
