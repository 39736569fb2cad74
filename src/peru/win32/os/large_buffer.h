// peru/win32/os/large_buffer.h: memory for large buffers (pictures) that the
// kernel may back with huge pages.
#pragma once

#include <cstddef>

#include "peru_export.h"

namespace peru::win32::os {

/// Buffers of this size and more are aligned to it and advised for huge pages
/// (madvise MADV_HUGEPAGE): a 24-megapixel JPEG decodes about twice as fast
/// into them, as the kernel then faults in 2 MiB at a time.
inline constexpr size_t kHugePageSize = size_t(2) << 20;

/// `bytes` of uninitialised memory, or null when it cannot be had. Free it
/// with `freeLargeBuffer`.
PERU_EXPORT void* allocateLargeBuffer(size_t bytes);
PERU_EXPORT void freeLargeBuffer(void* buffer);

}  // namespace peru::win32::os
