// mge/slv/ready_worker.cpp: the worker started ahead, its start thread and the slot.
#include "mge/slv/ready_worker.h"

#include <exception>
#include <mutex>

#include "mge/slv/process_manager.h"
#include "peru/global_obj_factory.h"
#include "peru/i_thread.h"
#include "peru/method_target.h"
#include "peru/pipe_manager.h"
#include "peru/system.h"
#include "peru/thread_manager.h"
#include "peru/uri.h"

namespace mge::slv {

/// One worker's start: its thread makes the manager and waits for the worker's connection,
/// leaving the connected manager, or none when the start failed. Made and begun under the
/// slot's lock, then used by any thread. The destructor waits for the thread, which uses
/// the start unowned.
class CReadyWorker::CStart : public peru::CObject {
public:
    explicit CStart(const peru::IURI* program)
        : m_program(peru::makeURI(*program)), m_programText(program->toEscapedString()) {}
    ~CStart() override {
        try {
            wait();
        } catch (const std::exception&) {
            // Only a thread joining itself fails here, and the start thread holds no
            // reference that could end the start on it.
        }
    }
    CStart(const CStart&) = delete;
    CStart& operator=(const CStart&) = delete;

    void begin() { m_thread = peru::createThread(peru::bindMethod(this, &CStart::run, false)); }
    void wait() {
        if (m_thread)
            m_thread->join(0);
    }
    bool isFor(const peru::IURI* program) const {
        return program->toEscapedString() == m_programText;
    }
    /// After `wait`: the manager of a worker that still runs, now the caller's, else null
    /// (a worker that has ended is reaped as its manager goes).
    peru::P<CProcessManager> takeManager() {
        peru::P<CProcessManager> manager;
        {
            std::lock_guard<std::mutex> guard(m_managerLock);
            manager = std::move(m_manager);
        }
        if (manager && !manager->isWorkerRunning())
            manager = nullptr;
        return manager;
    }
    /// After `wait`.
    bool isConnected() {
        std::lock_guard<std::mutex> guard(m_managerLock);
        return m_manager && m_manager->isWorkerRunning();
    }
    pid_t getWorkerProcessId() {
        std::lock_guard<std::mutex> guard(m_managerLock);
        return m_manager ? m_manager->getWorkerProcessIdForTesting() : 0;
    }

private:
    void run() {
        try {
            peru::P<CProcessManager> manager = peru::newObject<CProcessManager>(m_program.get());
            manager->waitForWorker();
            std::lock_guard<std::mutex> guard(m_managerLock);
            m_manager = std::move(manager);
        } catch (const std::exception&) {
            // The failed start leaves no manager. The request that finds none starts a
            // worker of its own and raises that start's error with its report.
        }
    }

    peru::P<peru::IURI> m_program;
    peru::String m_programText;
    peru::P<peru::IThread> m_thread;     // set by `begin`, then only read
    std::mutex m_managerLock;            // guards m_manager; never held with the slot's
    peru::P<CProcessManager> m_manager;  // guarded by m_managerLock
};

CReadyWorker::CReadyWorker() = default;

CReadyWorker::~CReadyWorker() { release(); }

void CReadyWorker::start(const peru::IURI* program) {
    peru::P<CStart> replaced;  // ended after the lock
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_start && m_start->isFor(program))
        return;
    replaced = std::move(m_start);
    m_start = peru::newObject<CStart>(program);
    m_start->begin();
}

peru::P<CReadyWorker::CStart> CReadyWorker::takeStart() {
    std::lock_guard<std::mutex> guard(m_lock);
    return std::move(m_start);
}

peru::P<CReadyWorker::CStart> CReadyWorker::peekStart() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_start;
}

peru::P<CProcessManager> CReadyWorker::take(const peru::IURI* program) {
    peru::P<CStart> start;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_start || !m_start->isFor(program))
            return nullptr;
        start = std::move(m_start);
    }
    start->wait();
    return start->takeManager();
}

void CReadyWorker::release() noexcept {
    // The start's end waits for its thread, then its manager's end ends the worker.
    takeStart();
}

bool CReadyWorker::awaitStart() {
    peru::P<CStart> start = peekStart();
    if (!start)
        return false;
    start->wait();
    return start->isConnected();
}

pid_t CReadyWorker::getWorkerProcessIdForTesting() {
    peru::P<CStart> start = peekStart();
    if (!start)
        return 0;
    start->wait();
    return start->getWorkerProcessId();
}

namespace {

peru::P<CReadyWorker> createReadyWorker() {
    // What ending a worker needs is made first, so that the registry releases it later.
    peru::getSystem();
    peru::getPipeManager();
    peru::getThreadManager();
    return peru::newObject<CReadyWorker>();
}

}  // namespace

const peru::P<CReadyWorker>& getReadyWorker() {
    static char key;
    return peru::getGlobalObject<CReadyWorker>(&key, &createReadyWorker);
}

}  // namespace mge::slv
