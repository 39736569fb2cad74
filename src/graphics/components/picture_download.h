// graphics/components/picture_download.h: copying a picture's bytes from an
// input stream (an HTTP body, a file) while the window stays responsive,
// within a size cap and a read time-out.
#pragma once

#include <cstdint>

#include "graphics_components_acquire_export.h"

namespace common::dialog::wx {
class CStatusFrame;
}

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace graphics::components {

/// Limits of one download.
struct SDownloadLimits {
    /// Most bytes a picture may have (64 MiB).
    int64_t maxBytes = int64_t(64) << 20;
    /// Longest wait for the next byte, in milliseconds.
    int64_t readTimeoutMs = 30000;
};

/// Copies `in` to `out` in pieces of 16 KiB up to its end, showing progress
/// in `status` (may be null; its Abort ends the copy). After every short read
/// the system's pending work is done and pending toolkit events are
/// dispatched. False when the body goes past the cap, stalls past the
/// time-out, ends before its announced length or is aborted; what the
/// streams raise passes on. Main thread only.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT bool copyStream(peru::IInStream& in, peru::IOutStream& out,
                                                   common::dialog::wx::CStatusFrame* status,
                                                   const SDownloadLimits& limits);

/// Does the system's pending work, then dispatches the toolkit's pending
/// events, so that windows paint during long work on the main thread.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT void dispatchPendingWork();

}  // namespace graphics::components
