// peru/win32/pipe_server.h: `CPipeServer`, the server end of a named pipe
// over a listening Unix domain socket in the user's private runtime folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "peru/frail_array.h"
#include "peru/i_mutex.h"
#include "peru/i_pipe_server.h"
#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/object.h"
#include "peru/string.h"
#include "peru/win32/pipe_client.h"

namespace peru::win32::os {
class CEventFd;
}

namespace peru::win32 {

/// Accepts clients of one pipe name. `acceptClient` listens, tells the
/// pipe-created listener (which starts the process that will connect) and
/// waits for one client on the caller's thread, giving up after the accept
/// limit (60 s unless set) instead of waiting for ever. `start` runs the
/// same on an accept thread that polls its clients every wait interval and
/// reports to the listeners. Only processes of this user are admitted (the
/// peer's credentials are checked); others are disconnected at once.
///
/// Made by the pipe manager; a name too long for a socket path raises
/// `CInvalidArgError`. Threads: the server's recursive mutex guards the
/// connections, the listeners and the tick limit; listeners are called with
/// it held and may call back into the server, but must not wait for a
/// thread that needs it. `stop` must not be called from a listener on the
/// accept thread.
class PERU_EXPORT CPipeServer : public CObject, public virtual IPipeServer {
public:
    /// An entry of the pipe's access list: trustee 0 "BA", 1 "AU", 2 "AN",
    /// 3 "BG"; allow or deny; rights 8 all, else 1 read, 2 write, 4 execute.
    struct SAccessEntry {
        int32_t trustee;
        uint8_t allow;
        int32_t rights;
    };

    /// An accepted client with its sequence number (one counter for all
    /// servers of the process, from 1).
    class CConnection : public CObject {
    public:
        CConnection(int32_t sequence, P<CPipeClient> client)
            : m_sequence(sequence), m_client(std::move(client)) {}
        int32_t getSequence() const { return m_sequence; }
        const P<CPipeClient>& getClient() const { return m_client; }

    private:
        int32_t m_sequence;
        P<CPipeClient> m_client;
    };

    class COutStream;

    explicit CPipeServer(const String& name);
    ~CPipeServer() override;

    void start() override;
    P<IPipeClient> acceptClient(IPipeCreatedListener* listener) override;
    void stop() override;
    void setTickLimit(int64_t limit) override;
    bool isRunning() override;
    void lock() override;
    void unlock() override;
    int32_t getClientCount() override;
    P<IPipeClient> getClient(int32_t index) override;
    P<ISignal> getConnectedSignal() override;
    P<ISignal> getDisconnectedSignal() override;
    P<ISignal> getListeningSignal() override;
    int32_t writeToAll(const void* data, int32_t size) override;
    void pollClients() override;
    void setWaitInterval(int32_t milliseconds) override;
    /// The path of the pipe's socket.
    String getPipeName() override;
    P<IPipeOutStream> getOutStream() override;
    void addListener(IPipeServerListener* listener) override;
    void addOwnedListener(IPipeServerListener* listener) override;
    void removeListener(IPipeServerListener* listener) override;

    virtual void fireClientConnected(IPipeServer* server, IPipeClient* client);
    virtual void fireClientDisconnected(IPipeServer* server, IPipeClient* client);
    /// Only for a client without attachment.
    virtual void fireDataAvailable(IPipeServer* server, IPipeClient* client);

    /// How long `acceptClient` waits for its client (milliseconds; negative:
    /// no limit).
    void setAcceptLimit(int64_t milliseconds);
    /// From now on `acceptClient` admits only process `pid` (0: any process
    /// of the user) and ends its wait, answering null, when that process
    /// ends. Called by a pipe-created listener that has just started it.
    void setExpectedPeerProcess(pid_t pid);
    /// The user id whose processes are admitted (this process's by default).
    void setPeerUserIdForTesting(uid_t uid);

    /// The access-list text: "D:" and one "(A;OICI;GA;;;AU)"-like group per
    /// entry.
    static String buildSecurityDescriptor(const std::vector<SAccessEntry>& entries);

private:
    void acceptLoop();
    bool tickLimitReached();
    P<CPipeClient> addConnection(int fd);

    P<IThread> m_thread;  // guarded by m_lock
    P<IMutex> m_lock;     // recursive; guards the connections, listeners, tick limit
    P<ISignal> m_connectedSignal;
    P<ISignal> m_disconnectedSignal;
    P<ISignal> m_listeningSignal;
    P<ISignal> m_failedSignal;
    P<ISignal> m_startedSignal;
    String m_name;
    std::string m_path;
    std::atomic<int32_t> m_waitInterval{1000};
    std::atomic<int64_t> m_acceptLimit{60000};
    std::atomic<uid_t> m_peerUserId;
    std::atomic<pid_t> m_peerProcessId{0};
    P<COutStream> m_outStream;
    std::vector<P<CConnection>> m_connections;  // guarded by m_lock
    std::unique_ptr<os::CEventFd> m_stopEvent;
    std::atomic<bool> m_stopRequested{false};
    int64_t m_tickLimit = 0;                       // guarded by m_lock
    TFrailArray<IPipeServerListener> m_listeners;  // guarded by m_lock
};

/// The server's write-to-all stream. Owned by its server.
class PERU_EXPORT CPipeServer::COutStream : public CObject, public virtual IPipeOutStream {
public:
    explicit COutStream(CPipeServer& server) : m_server(server) {}

    int64_t getPosition() override { return -1; }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return false; }
    void close() override {}
    P<IURI> getURI() override { return nullptr; }

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* data, int32_t size) override { m_server.writeToAll(data, size); }
    int32_t writeNonBlocking(const void* data, int32_t size) override {
        m_server.writeToAll(data, size);
        return size;
    }
    void flush() override {}

private:
    CPipeServer& m_server;
};

}  // namespace peru::win32
