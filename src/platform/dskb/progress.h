// platform/dskb/progress.h: the caller's progress call-back during a write.
#pragma once

#include <algorithm>
#include <cstdint>

#include "dskb2.h"
#include "platform/dskb/error.h"

namespace dskb2 {

/// Passes phases and fractions to the caller's call-back (none: nothing is
/// called) and turns its answer 0 into the "aborted" error. Confined to the
/// writing thread.
class CProgress {
public:
    CProgress(DSKB_PROGRESS_CALLBACK callback, void* context)
        : m_callback(callback), m_context(context) {}

    /// Reports the fraction (clamped to 0..1); throws CError 8 when the
    /// caller answers 0.
    void report(int32_t phase, double fraction) {
        if (!answer(phase, fraction))
            throw CError(8, "cancelled by the caller");
    }
    /// Reports and answers false when the caller cancels, for loops that must
    /// stop other work before they fail.
    bool answer(int32_t phase, double fraction) {
        if (!m_callback)
            return true;
        return m_callback(m_context, 0, phase, std::clamp(fraction, 0.0, 1.0)) != 0;
    }

private:
    DSKB_PROGRESS_CALLBACK m_callback;
    void* m_context;
};

}  // namespace dskb2
