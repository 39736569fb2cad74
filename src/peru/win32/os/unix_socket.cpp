// peru/win32/os/unix_socket.cpp: Unix domain stream sockets for the pipes.
#include "peru/win32/os/unix_socket.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/pipe_read_errors.h"
#include "peru/string.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/system_error.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32::os {

namespace {

bool makeAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The ">=" keeps one byte for the terminating zero: with Linux's 108-byte sun_path, the
    // longest accepted path has 107 bytes.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int newSocket() {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        raiseErrno("cannot create socket", errno);
    return fd;
}

// Connects one socket; 0, or the errno of the failure.
int tryConnect(int fd, const sockaddr_un& address) {
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Compares the credentials the kernel recorded for the peer when it connected, so nothing the peer
// sends can influence them. An expectedPid of 0 or less accepts any process of the user; a failed
// query counts as a mismatch.
bool isExpectedPeer(int fd, uid_t expectedUid, pid_t expectedPid) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == expectedUid && (expectedPid <= 0 || credentials.pid == expectedPid);
}

}  // namespace

std::string pipeSocketPath(const String& name) {
    std::string folder = privateRuntimeFolder() + "/pipes";
    std::string path = folder + "/" + escapeFileName(toUTF8Bytes(name));
    sockaddr_un address;
    // The address is built only to test the length, and before mkdir, so a name that is too long
    // creates no "pipes" folder.
    if (!makeAddress(path, address))
        throw CInvalidArgError(String("name (too long for a socket path)"), String("createPipe"));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        raiseErrno("cannot create folder '" + folder + "'", errno);
    return path;
}

// The effective id is the one SO_PEERCRED reports for a peer, so the two can be compared directly.
uid_t currentUserId() { return geteuid(); }

std::unique_ptr<CListeningSocket> CListeningSocket::tryListen(const std::string& path) {
    sockaddr_un address;
    if (!makeAddress(path, address))
        return nullptr;
    int fd = newSocket();
    // The second round exists for the bind that follows the removal of a stale file. Any other
    // failure leaves the loop, closes the socket and answers null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Clients cannot connect before listen, so the restricted mode is already in place
            // when the first one can get through.
            chmod(path.c_str(), 0600);
            if (listen(fd, SOMAXCONN) == 0)
                return std::unique_ptr<CListeningSocket>(new CListeningSocket(fd, path));
            // bind has already created the file, so it must be removed here; no object exists
            // whose destructor would do it.
            unlink(path.c_str());
            break;
        }
        if (errno != EADDRINUSE)
            break;
        // The path exists: a live server answers, a stale file of a dead one
        // refuses and is replaced.
        int probe = newSocket();
        int error = tryConnect(probe, address);
        ::close(probe);
        // Only a refusal shows that nobody listens behind the file. A successful probe means a
        // live server, which sees it as a client that leaves at once; every other error leaves the
        // file alone too.
        if (error != ECONNREFUSED)
            break;
        unlink(path.c_str());
    }
    ::close(fd);
    return nullptr;
}

CListeningSocket::~CListeningSocket() {
    ::close(m_fd);
    unlink(m_path.c_str());
}

namespace {

// Pictures of several MiB cross a pipe in one write: a larger send buffer
// spares most of the wake-ups on both sides. Best effort: the system caps
// it (net.core.wmem_max).
void widenSendBuffer(int fd) {
    int size = 4 * 1024 * 1024;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

}  // namespace

int CListeningSocket::accept(int64_t timeoutMs, int stopFd, uid_t expectedUid, pid_t expectedPid) {
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so rejected peers do not extend the wait: with 5000 ms and a
    // stranger turned away after 3000, the next poll gets about 2000. With a negative time-out the
    // deadline is never looked at.
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Zero is not yet expired: a time-out of 0 still polls once and can take a connection
            // that is already waiting.
            if (left.count() < 0)
                return -1;
            wait = static_cast<int>(std::min<int64_t>(left.count(), INT32_MAX));
        }
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        // A count of 1 hides the second entry from poll when there is no stop descriptor.
        int ready = poll(fds, stopFd >= 0 ? 2 : 1, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            raiseErrno("cannot wait for a pipe client", errno);
        }
        if (ready == 0)
            return -1;
        // The listening socket is tested first, so a waiting connection wins over a stop request
        // that arrives at the same time. The stop descriptor is not read, so it stays readable for
        // later calls.
        if (!(fds[0].revents & POLLIN))
            return -1;  // the stop descriptor

        // The accepted descriptor does not inherit close-on-exec from the listening socket and
        // needs the flag itself.
        int peer = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;  // the peer went before it was taken; wait for another
        if (isExpectedPeer(peer, expectedUid, expectedPid)) {
            widenSendBuffer(peer);
            return peer;
        }
        // Only this user's processes (and the one expected) may talk to us.
        ::close(peer);
    }
}

int connectSocket(const std::string& path) {
    sockaddr_un address;
    if (!makeAddress(path, address))
        return -1;
    // A full backlog ("all instances busy") is retried for up to 1000 ms.
    for (int waited = 0;; waited += 50) {
        int fd = newSocket();
        int error = tryConnect(fd, address);
        if (error == 0) {
            widenSendBuffer(fd);
            return fd;
        }
        ::close(fd);
        if (error != EAGAIN || waited >= 1000)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// send may take only part of the data, so the pointer and the rest move on together: if 4 of 10
// bytes go out, the next call sends 6 from offset 4. After a false result some bytes may already
// have reached the peer. With n of 0 nothing is sent and the result is true.
bool sendAll(int fd, const void* data, size_t n) {
    const auto* at = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t sent = send(fd, at, n, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

int32_t receiveSome(int fd, void* buffer, int32_t n, const std::atomic<bool>& aborted) {
    for (;;) {
        ssize_t got = recv(fd, buffer, static_cast<size_t>(n), 0);
        if (got > 0)
            return static_cast<int32_t>(got);
        if (got < 0 && errno == EINTR)
            continue;
        // errno is saved before any other call can change it; 0 stands for an orderly end of the
        // stream.
        int error = got < 0 ? errno : 0;
        // Tested before the end of the stream, because shutting down this side also makes recv
        // return 0 and would look like a peer that finished. The flag must therefore be set before
        // shutdownSocket is called. Bytes that did arrive are returned above, whatever the flag
        // says.
        if (aborted.load())
            throw CAbortedError();
        if (got == 0 || error == ECONNRESET || error == EPIPE)
            throw CFinishedError();
        std::string text = "Error read data from pipe: " + describeErrno(error);
        throw CException(String::fromUTF8(text.c_str(), static_cast<int>(text.size())),
                         String(SNull()));
    }
}

int32_t bytesWaiting(int fd) {
    int count = 0;
    if (ioctl(fd, FIONREAD, &count) != 0)
        return 0;
    return count;
}

// Polls with a time-out of 0, so it answers at once and consumes no data.
bool isPeerAlive(int fd) {
    pollfd entry{fd, POLLIN | POLLRDHUP, 0};
    int ready;
    do {
        ready = poll(&entry, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0 || (entry.revents & (POLLERR | POLLNVAL)))
        return false;
    // A peer that wrote its last bytes and closed still counts as alive until they are read;
    // otherwise a caller could drop them.
    if (entry.revents & (POLLHUP | POLLRDHUP))
        return bytesWaiting(fd) > 0;
    return true;
}

bool waitReadable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN | POLLRDHUP, 0};
    int ready;
    do {
        ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // Only a time-out gives 0. A failing poll also answers true, which leaves the failure to be
    // found by the next receive.
    return ready != 0;
}

// The descriptor stays open, so its number cannot be reused while another thread is still inside a
// receive on it. closeDescriptor is still needed afterwards.
void shutdownSocket(int fd) { shutdown(fd, SHUT_RDWR); }

void closeDescriptor(int fd) { ::close(fd); }

// The counter starts at 0, which makes the descriptor unreadable until set is called.
CEventFd::CEventFd() : m_fd(eventfd(0, EFD_CLOEXEC)) {
    if (m_fd < 0)
        raiseErrno("cannot create event", errno);
}

CEventFd::~CEventFd() { ::close(m_fd); }

// Each call adds 1 to the counter, and an eventfd is readable while its counter is above 0, so
// repeated calls do no harm.
void CEventFd::set() {
    uint64_t one = 1;
    // Once readable, the event stays so: nothing ever reads it.
    ssize_t written = write(m_fd, &one, sizeof one);
    (void)written;
}

}  // namespace peru::win32::os
