// mge/slv/ready_worker.h: a render worker started before a production asks for one, so that
// the production does not wait for the worker's start. The builder requests that take it
// live in worker_graph_builders.cpp.
#pragma once

#include <mutex>
#include <sys/types.h>

#include "mge_slv_export.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace mge::slv {

class CProcessManager;

/// The one worker started ahead of need. `start` makes its `CProcessManager` and waits for
/// the worker's connection on a thread of its own; the next builder request for the same
/// program takes it (`take`) instead of starting a worker; `release` ends one that nobody
/// took, as releasing its manager does. At most one waits at a time.
///
/// A global object of the registry (`getReadyWorker`), made after the system, the pipe
/// manager and the thread manager it needs, so that the registry's end releases it before
/// them; the editor's produce command releases what it started before it returns. A worker
/// still waiting when the process ends without either sees its pipe close and ends by itself.
///
/// Any thread: m_lock guards the slot and is never held while a start is waited for or a
/// worker ended, so several builder requests at once get the waiting worker once (the first)
/// and start their own for the rest. Only `start` raises (what making its thread raises): a
/// start that fails later leaves nothing to take, and the request that finds nothing starts
/// its own worker and raises that worker's error with its report, as without a worker
/// started ahead.
class MGE_SLV_EXPORT CReadyWorker : public peru::CObject {
public:
    class CStart;

    CReadyWorker();
    ~CReadyWorker() override;

    /// Starts a worker of `program` and returns at once. A waiting worker of the same program
    /// is kept; one of another program is ended first.
    void start(const peru::IURI* program);
    /// The waiting worker of `program`, connected, now the caller's; waits for a start still
    /// under way. Null when none of `program` waits, or when it failed to start or has ended
    /// since (it is dropped then).
    peru::P<CProcessManager> take(const peru::IURI* program);
    /// Ends the waiting worker, if any, once its start has finished.
    void release() noexcept;
    /// Waits for a start under way; true when a worker waits connected. For callers that
    /// must know the worker is up before they go on (a benchmark times the production alone).
    bool awaitStart();

    /// The waiting worker's process id once its start has finished; 0 without one.
    pid_t getWorkerProcessIdForTesting();

private:
    /// The waiting start, no longer in the slot.
    peru::P<CStart> takeStart();
    peru::P<CStart> peekStart();

    std::mutex m_lock;        // guards m_start
    peru::P<CStart> m_start;  // guarded by m_lock
};

/// The process-wide ready worker, made on the first request.
MGE_SLV_EXPORT const peru::P<CReadyWorker>& getReadyWorker();

}  // namespace mge::slv
