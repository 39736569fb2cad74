// common/anvil/wx/write_thread.cpp
#include "common/anvil/wx/write_thread.h"

#include <utility>

#include "dskb2.h"

namespace common::anvil::wx {

CWriteThread::CWriteThread(uint32_t project, uint32_t disc,
                           const peru::P<peru::ISignal>& abortSignal,
                           const peru::P<peru::ISignal>& finishedSignal,
                           std::shared_ptr<CEventTarget> target)
    : wxThread(wxTHREAD_DETACHED), m_project(project), m_disc(disc), m_abort(abortSignal),
      m_finished(finishedSignal), m_target(std::move(target)), m_progress(abortSignal, m_target) {}

CWriteThread::~CWriteThread() {
    if (m_project)
        DSKB_Release(m_project);
    if (m_disc)
        DSKB_Release(m_disc);
}

wxThread::ExitCode CWriteThread::Entry() {
    DSKB_ProjectSetProgressCallback(m_project, &CWriteProgress::callback, &m_progress);
    m_target->post(CProjectWriteEvent(EVT_PROJECT_WRITE_STARTED, -1, 1.0));
    const int32_t result = DSKB_ProjectWrite(m_project);
    const bool aborted = m_abort->wait(0);
    m_target->post(
        CProjectWriteEvent(EVT_PROJECT_WRITE_FINISHED, -1, 3.0, result == 1 && !aborted, aborted));
    // The handles go before the finished signal, so that a caller who waits
    // for it finds the disc free again.
    DSKB_Release(m_project);
    DSKB_Release(m_disc);
    m_project = m_disc = 0;
    m_finished->set();
    return 0;
}

}  // namespace common::anvil::wx
