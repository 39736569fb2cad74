// med/core/byte_size.h: the editor's text form of a byte count, shown by the copy dialog, the
// movie engine's status frame and the file browser's list. Inline, so that the file browser,
// which lies below the editor's library, shows sizes without linking it.
#pragma once

#include <cstdint>
#include <string>

#include "peru/string.h"

namespace med {

/// "<n> GB" above 1 GiB (when allowed), "<n> MB" above 1 MiB, "<n> KB" above 1 KiB, else
/// "<n> Bytes"; whole units, rounded down. A negative count is shown as it is, in Bytes.
inline peru::String formatFileSize(int64_t bytes, bool allowGigabytes) {
    constexpr int64_t kKilo = 1024, kMega = kKilo * 1024, kGiga = kMega * 1024;
    std::string text;
    if (bytes < 0)
        text = std::to_string(bytes) + " Bytes";
    else if (allowGigabytes && bytes > kGiga)
        text = std::to_string(bytes / kGiga) + " GB";
    else if (bytes > kMega)
        text = std::to_string(bytes / kMega) + " MB";
    else if (bytes > kKilo)
        text = std::to_string(bytes / kKilo) + " KB";
    else
        text = std::to_string(bytes) + " Bytes";
    return peru::String(text.c_str());
}

}  // namespace med
