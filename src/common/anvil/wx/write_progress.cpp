// common/anvil/wx/write_progress.cpp
#include "common/anvil/wx/write_progress.h"

#include <utility>

namespace common::anvil::wx {

namespace {
// Calls of one phase that pass without an event after the one posted.
constexpr int32_t kQuietCalls = 20;
}  // namespace

CWriteProgress::CWriteProgress(const peru::P<peru::ISignal>& abortSignal,
                               std::shared_ptr<CEventTarget> target)
    : m_abort(abortSignal), m_target(std::move(target)) {}

int32_t CWriteProgress::callback(void* context, int32_t, int32_t phase, double progress) {
    return static_cast<CWriteProgress*>(context)->onProgress(phase, progress);
}

int32_t CWriteProgress::onProgress(int32_t phase, double progress) {
    if (m_abort->wait(0))
        return 0;
    if (phase == m_lastPhase)
        ++m_calls;
    else
        m_calls = 10000;
    m_lastPhase = phase;
    if (m_calls <= kQuietCalls)
        return 1;
    m_target->post(CProjectWriteEvent(EVT_PROJECT_WRITE_PROGRESS, phase, progress));
    m_calls = 0;
    return 1;
}

}  // namespace common::anvil::wx
