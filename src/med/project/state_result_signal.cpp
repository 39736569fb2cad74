// med/project/state_result_signal.cpp: the result record and the main thread's wait.
#include "med/project/state_result_signal.h"

#include <wx/app.h>

#include "peru/mutex_factory.h"

namespace med {

CStateResultSignal::CStateResultSignal() : m_finished(peru::createSignal()) {}

CStateResultSignal::~CStateResultSignal() = default;

bool CStateResultSignal::isFinished() const {
    return m_finished->wait(0);
}

bool CStateResultSignal::waitFinished(int milliseconds) const {
    return m_finished->wait(milliseconds);
}

void CStateResultSignal::setFinished() {
    m_finished->set();
}

void CStateResultSignal::setError(const CError& error) {
    m_error = error;
    m_hasError = true;
}

peru::P<CStateResultSignal> createStateResultSignal() {
    return peru::newObject<CStateResultSignal>();
}

void waitForWorker(const CStateResultSignal& result) {
    while (!result.isFinished()) {
        // Repaints, the animation's timer and the abort button run here; queued
        // updates of the worker are applied by the pending-event pass.
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        result.waitFinished(10);
    }
    wxTheApp->ProcessPendingEvents();
}

}  // namespace med
