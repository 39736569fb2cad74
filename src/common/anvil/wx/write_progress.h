// common/anvil/wx/write_progress.h: the library's progress call-back of a
// write: abort on request, and progress events thinned out per phase.
#pragma once

#include <cstdint>
#include <memory>

#include "common/anvil/wx/event_target.h"
#include "common_anvil_wx_export.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// Called on the write thread only. Every change of phase is posted at
/// once; within a phase every 21st call. Events are posted, never processed
/// here, so the library's write is not held up by the window.
class COMMON_ANVIL_WX_EXPORT CWriteProgress {
public:
    CWriteProgress(const peru::P<peru::ISignal>& abortSignal, std::shared_ptr<CEventTarget> target);

    /// The library's call-back; `context` is a `CWriteProgress`. 0 stops the
    /// write.
    static int32_t callback(void* context, int32_t reserved, int32_t phase, double progress);

private:
    int32_t onProgress(int32_t phase, double progress);

    peru::P<peru::ISignal> m_abort;
    std::shared_ptr<CEventTarget> m_target;
    int32_t m_lastPhase = 0;
    int32_t m_calls = 0;
};

}  // namespace common::anvil::wx
