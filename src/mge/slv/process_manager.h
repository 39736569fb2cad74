// mge/slv/process_manager.h: one render worker process and the pipe to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <sys/types.h>

#include "mge/slv/i_data_packet.h"
#include "mge_slv_export.h"
#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "peru/i_pipe_client.h"
#include "peru/i_pipe_server.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace mge::slv {

/// "vornexa-%08x-%08x-%08x": this process's id, the calling thread's id and
/// the low 32 bits of `owner`'s address.
MGE_SLV_EXPORT peru::String makePipeName(const void* owner);

/// Owns one worker: makes its report file ("vornexa_XXXXXXXX_log" in the
/// private temporary folder), starts it with the arguments (process id,
/// pipe name, report URI) and waits for its connection, carries packets,
/// turns a failed transfer into the worker's report when it wrote one, and
/// ends the worker when released (up to 10 s for it to end by itself, then
/// killed; always reaped).
///
/// Made with `peru::newObject`, shared by the boxed builder and its
/// encoders. Any thread; whole exchanges are serialised by the exchange
/// lock (`lock`/`unlock`, re-entrant), which the manager's own operations
/// never take: its users do. Errors: `CSlvError`, and the pipe's errors.
class MGE_SLV_EXPORT CProcessManager : public peru::CObject,
                                       public virtual peru::IPipeServer::IPipeCreatedListener {
public:
    /// Creates the report file; raises the file system's errors.
    explicit CProcessManager(const peru::IURI* programUri);
    ~CProcessManager() override;

    /// Starts the worker and waits until it has connected. A worker that
    /// ends first raises its report ("Error in vornexa:\n\n" + text), or
    /// "worker ended before connecting" when it left none.
    void waitForWorker();
    /// The pipe-created listener: starts the worker.
    bool onPipeCreated() override { return startWorker(); }
    bool startWorker();

    /// Whether the worker can be talked to: its pipe is open and no send or receive has
    /// failed.
    bool isWorkerRunning();
    void sendPacket(const IDataPacket* packet);
    peru::P<IDataPacket> receivePacket();
    /// Sends, then requires an acknowledgement.
    void sendPacketBlocking(const IDataPacket* packet);
    /// The picture that follows a progress-picture call. Sizes beyond the
    /// raw picture limits raise `peru::CStreamError`.
    peru::P<moviedisc::kvrstatus::IRGBImage> readRGBImage();
    peru::P<moviedisc::kvrstatus::IYUV420Image> readYUV420Image();

    void lock() { m_exchangeLock.lock(); }
    void unlock() { m_exchangeLock.unlock(); }

    /// The user aborted the run: what the worker reports of it (the failed
    /// work step the abort makes) is no error, so the report goes with the
    /// manager like an empty one. Any thread.
    void discardReport() { m_reportDiscarded = true; }
    /// Gives up the exchange with a worker that ends by itself (an abort left its later
    /// packets unread): closes the pipe, waits for the worker to end (killed after 10 s)
    /// and reaps it, so that the files it wrote can be deleted here. The worker no
    /// longer counts as running. Main thread, under the exchange lock.
    void endWorker() noexcept;

    const peru::P<peru::IURI>& getReportUri() const { return m_reportUri; }
    /// The worker's process id; 0 before the start.
    pid_t getWorkerProcessIdForTesting() const { return m_pid; }

private:
    /// Raises the worker's report when it holds text; returns otherwise.
    /// Waits for a worker whose pipe has closed to end first (up to 10 s).
    void checkWorkerCrash();
    void awaitEndingWorker();
    /// The worker's report when it left one, else "no slave process running".
    [[noreturn]] void raiseNotRunning();
    bool hasWorkerEnded();
    /// Whether the pipe is connected, or its peer closed it with bytes still unread.
    bool isPipeOpen();
    /// Removes the report file when the worker left it empty or the report
    /// was discarded.
    void removeReport() noexcept;
    peru::IInStream* inStream();

    peru::P<peru::IURI> m_programUri;
    peru::P<peru::IURI> m_reportUri;
    peru::String m_pipeName;
    peru::P<peru::IPipeServer> m_server;
    peru::P<peru::IPipeClient> m_pipe;
    std::recursive_mutex m_exchangeLock;  // held by users around each exchange
    pid_t m_pid = 0;
    bool m_reaped = false;
    std::atomic<bool> m_reportDiscarded{false};  // also once an error carries the report
    /// A send or a receive failed: the worker closed its end and is ending, though the
    /// pipe may not have noticed the close yet.
    std::atomic<bool> m_exchangeFailed{false};
};

/// Takes the manager's exchange lock for a scope.
class CExchangeLock {
public:
    explicit CExchangeLock(CProcessManager& manager) : m_manager(manager) { manager.lock(); }
    ~CExchangeLock() { m_manager.unlock(); }
    CExchangeLock(const CExchangeLock&) = delete;
    CExchangeLock& operator=(const CExchangeLock&) = delete;

private:
    CProcessManager& m_manager;
};

}  // namespace mge::slv
