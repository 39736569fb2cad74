// authed/data/worker_thread.cpp: the cancel signal of a worker thread.
#include "authed/data/worker_thread.h"

#include "peru/mutex_factory.h"

namespace authed::data {

CWorkerThread::CWorkerThread(wxThreadKind kind) : wxThread(kind), m_cancel(peru::createSignal()) {}

CWorkerThread::~CWorkerThread() = default;

void CWorkerThread::resetCancel() { m_cancel->reset(); }

bool CWorkerThread::isCancelled() { return m_cancel->wait(0); }

void CWorkerThread::setCancel() { m_cancel->set(); }

}  // namespace authed::data
