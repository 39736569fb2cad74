// peru/win32/pipe_server.cpp: the named-pipe server.
#include "peru/win32/pipe_server.h"

#include <chrono>

#include "peru/exception.h"
#include "peru/method_target.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/thread_manager.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/spawn.h"
#include "peru/win32/os/unix_socket.h"

namespace peru::win32 {

namespace {

// Sequence numbers of the accepted connections of every server.
std::atomic<int32_t> g_nextSequence{1};

int64_t currentTickCount() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CPipeServer::CPipeServer(const String& name)
    : m_lock(createMutex()), m_connectedSignal(createSignal()),
      m_disconnectedSignal(createSignal()), m_listeningSignal(createSignal()),
      m_failedSignal(createSignal()), m_startedSignal(createSignal()), m_name(name),
      m_path(os::pipeSocketPath(name)), m_peerUserId(os::currentUserId()),
      m_outStream(newObject<COutStream>(*this)) {}

CPipeServer::~CPipeServer() {
    if (m_thread)
        stop();
}

String CPipeServer::buildSecurityDescriptor(const std::vector<SAccessEntry>& entries) {
    static const char* const kTrustees[] = {"BA", "AU", "AN", "BG"};
    std::string text = "D:";
    for (const SAccessEntry& entry : entries) {
        text += "(";
        text += entry.allow ? "A;" : "D;";
        text += "OICI;";
        if (entry.rights & 8) {
            text += "GA";
        } else {
            if (entry.rights & 1)
                text += "GR";
            if (entry.rights & 2)
                text += "GW";
            if (entry.rights & 4)
                text += "GX";
        }
        text += ";;;";
        if (entry.trustee >= 0 && entry.trustee < 4)
            text += kTrustees[entry.trustee];
        text += ")";
    }
    return String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
}

P<CPipeClient> CPipeServer::addConnection(int fd) {
    CMutexLocker locker(m_lock);
    P<CPipeClient> client = newObject<CPipeClient>(CPipeClient::SAcceptedSocket{fd});
    m_connections.push_back(newObject<CConnection>(g_nextSequence++, client));
    fireClientConnected(this, client.get());
    return client;
}

P<IPipeClient> CPipeServer::acceptClient(IPipeCreatedListener* listener) {
    m_listeningSignal->reset();
    // One listening socket per call: it lives until its client came, so a
    // declined or abandoned call leaves no pipe behind.
    std::unique_ptr<os::CListeningSocket> socket = os::CListeningSocket::tryListen(m_path);
    if (!socket)
        return nullptr;
    if (listener && !listener->onPipeCreated())
        return nullptr;
    pid_t peer = m_peerProcessId.load();
    int watch = peer > 0 ? os::openProcessWatch(peer) : -1;
    int fd = socket->accept(m_acceptLimit.load(), watch, m_peerUserId.load(), peer);
    if (watch >= 0)
        os::closeDescriptor(watch);
    if (fd < 0)
        return nullptr;
    return addConnection(fd);
}

void CPipeServer::start() {
    m_listeningSignal->reset();
    m_failedSignal->reset();
    m_connectedSignal->reset();
    m_disconnectedSignal->reset();
    m_stopRequested = false;
    m_stopEvent = std::make_unique<os::CEventFd>();
    {
        CMutexLocker locker(m_lock);
        m_thread = createThread(bindMethod(this, &CPipeServer::acceptLoop, false));
    }
    m_startedSignal->wait(5000);
    if (m_failedSignal->wait(0))
        throw CException(String("Error starting Pipe Server"), String(SNull()));
}

bool CPipeServer::tickLimitReached() {
    CMutexLocker locker(m_lock);
    // Kept as defined: the loop ends while the limit lies ahead of the
    // current tick count. Nothing sets a limit by default.
    return m_tickLimit > 0 && m_tickLimit > currentTickCount();
}

void CPipeServer::acceptLoop() {
    m_listeningSignal->reset();
    std::unique_ptr<os::CListeningSocket> socket = os::CListeningSocket::tryListen(m_path);
    bool limitReached = false;
    if (!socket) {
        m_failedSignal->set();
        m_startedSignal->set();
    } else {
        // Listening before started: start() returns on the second.
        m_listeningSignal->set();
        m_startedSignal->set();
        for (;;) {
            pollClients();
            int fd = socket->accept(m_waitInterval.load(), m_stopEvent->fd(), m_peerUserId.load());
            limitReached = tickLimitReached();
            if (limitReached || m_stopRequested) {
                if (fd >= 0)
                    os::closeDescriptor(fd);
                break;
            }
            if (fd >= 0) {
                addConnection(fd);
                m_connectedSignal->set();
            }
        }
    }
    socket.reset();
    m_listeningSignal->reset();
    if (limitReached) {
        P<IThread> self;  // this thread's object goes after the loop's end
        {
            CMutexLocker locker(m_lock);
            self = m_thread;
            m_thread = nullptr;
        }
        stop();
    }
}

void CPipeServer::stop() {
    m_stopRequested = true;
    if (m_stopEvent)
        m_stopEvent->set();
    P<IThread> thread;
    {
        CMutexLocker locker(m_lock);
        thread = m_thread;
    }
    // Joined without the lock, so that the loop can finish its step.
    if (thread)
        thread->join(0);
    std::vector<P<CConnection>> dropped;  // released after the lock
    {
        CMutexLocker locker(m_lock);
        dropped.swap(m_connections);
        m_thread = nullptr;
    }
    m_stopEvent.reset();
}

void CPipeServer::setTickLimit(int64_t limit) {
    CMutexLocker locker(m_lock);
    m_tickLimit = limit;
}

bool CPipeServer::isRunning() {
    CMutexLocker locker(m_lock);
    return m_thread != nullptr;
}

void CPipeServer::lock() { m_lock->lock(); }

void CPipeServer::unlock() { m_lock->unlock(); }

int32_t CPipeServer::getClientCount() {
    CMutexLocker locker(m_lock);
    return static_cast<int32_t>(m_connections.size());
}

P<IPipeClient> CPipeServer::getClient(int32_t index) {
    CMutexLocker locker(m_lock);
    if (index < 0 || index >= static_cast<int32_t>(m_connections.size()))
        throw CInvalidArgError("index", "getClient", this);
    return m_connections[static_cast<size_t>(index)]->getClient();
}

P<ISignal> CPipeServer::getConnectedSignal() { return m_connectedSignal; }

P<ISignal> CPipeServer::getDisconnectedSignal() { return m_disconnectedSignal; }

P<ISignal> CPipeServer::getListeningSignal() { return m_listeningSignal; }

int32_t CPipeServer::writeToAll(const void* data, int32_t size) {
    CMutexLocker locker(m_lock);
    if (m_connections.empty())
        throw CException(String("Error write to server clients. No clients connected."),
                         String(SNull()));
    for (const P<CConnection>& connection : m_connections) {
        if (connection->getClient()->isConnected())
            connection->getClient()->write(data, size);
    }
    return static_cast<int32_t>(m_connections.size());
}

void CPipeServer::pollClients() {
    P<CConnection> removed;  // released after the lock
    {
        CMutexLocker locker(m_lock);
        for (size_t i = m_connections.size(); i-- > 0;) {
            P<CPipeClient> client = m_connections[i]->getClient();
            if (!client->isConnected()) {
                fireClientDisconnected(this, client.get());
                removed = m_connections[i];
                m_connections.erase(m_connections.begin() + static_cast<ptrdiff_t>(i));
                break;
            }
            if (client->bytesAvailable() > 0) {
                fireDataAvailable(this, client.get());
                break;
            }
        }
    }
    if (removed)
        m_disconnectedSignal->set();
}

void CPipeServer::setWaitInterval(int32_t milliseconds) { m_waitInterval = milliseconds; }

String CPipeServer::getPipeName() {
    return String::fromUTF8(m_path.c_str(), static_cast<int>(m_path.size()));
}

P<IPipeOutStream> CPipeServer::getOutStream() {
    CMutexLocker locker(m_lock);
    return m_connections.empty() ? nullptr : P<IPipeOutStream>(m_outStream);
}

void CPipeServer::addListener(IPipeServerListener* listener) {
    CMutexLocker locker(m_lock);
    m_listeners.add(listener, false);
}

void CPipeServer::addOwnedListener(IPipeServerListener* listener) {
    CMutexLocker locker(m_lock);
    m_listeners.add(listener, true);
}

void CPipeServer::removeListener(IPipeServerListener* listener) {
    CMutexLocker locker(m_lock);
    m_listeners.remove(listener);
}

void CPipeServer::fireClientConnected(IPipeServer* server, IPipeClient* client) {
    CMutexLocker locker(m_lock);
    for (int32_t i = m_listeners.getCount(); i-- > 0;) {
        if (IPipeServerListener* listener = m_listeners.get(i))
            listener->onClientConnected(server, client);
    }
}

void CPipeServer::fireClientDisconnected(IPipeServer* server, IPipeClient* client) {
    CMutexLocker locker(m_lock);
    for (int32_t i = m_listeners.getCount(); i-- > 0;) {
        if (IPipeServerListener* listener = m_listeners.get(i))
            listener->onClientDisconnected(server, client);
    }
}

void CPipeServer::fireDataAvailable(IPipeServer* server, IPipeClient* client) {
    CMutexLocker locker(m_lock);
    if (client->getAttachment())
        return;
    for (int32_t i = m_listeners.getCount(); i-- > 0;) {
        if (IPipeServerListener* listener = m_listeners.get(i))
            listener->onDataAvailable(server, client);
    }
}

void CPipeServer::setAcceptLimit(int64_t milliseconds) { m_acceptLimit = milliseconds; }

void CPipeServer::setExpectedPeerProcess(pid_t pid) { m_peerProcessId = pid; }

void CPipeServer::setPeerUserIdForTesting(uid_t uid) { m_peerUserId = uid; }

void CPipeServer::COutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                       ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

}  // namespace peru::win32
