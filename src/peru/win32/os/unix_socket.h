// peru/win32/os/unix_socket.h: the Unix domain stream sockets under the named
// pipes: socket paths in the private runtime folder, a listening socket that
// admits only peers of one user, and the transfers of a connected socket.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

#include "peru_export.h"

namespace peru {
class String;
}

namespace peru::win32::os {

/// The socket path of a pipe name: "<private runtime folder>/pipes/<escaped
/// name>"; the folder is made 0700 when missing. A name whose path does not
/// fit a socket address raises `CInvalidArgError`.
PERU_EXPORT std::string pipeSocketPath(const String& name);

/// The effective user id of this process.
PERU_EXPORT uid_t currentUserId();

/// A bound, listening socket; closing it removes its path. Confined to its
/// owner.
class PERU_EXPORT CListeningSocket {
public:
    /// Null when the path cannot be bound (for example a live server holds
    /// it); a stale socket file of a dead server is replaced.
    static std::unique_ptr<CListeningSocket> tryListen(const std::string& path);
    ~CListeningSocket();
    CListeningSocket(const CListeningSocket&) = delete;
    CListeningSocket& operator=(const CListeningSocket&) = delete;

    /// Waits up to `timeoutMs` (negative: no limit) for a peer whose user id
    /// is `expectedUid` and, when `expectedPid` is above 0, whose process id
    /// is that one; other connections are closed at once and the wait goes
    /// on. Answers the connected descriptor (close-on-exec), or -1 after the
    /// time-out or when `stopFd` (may be -1) became readable with no
    /// connection waiting.
    int accept(int64_t timeoutMs, int stopFd, uid_t expectedUid, pid_t expectedPid = 0);

private:
    CListeningSocket(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    int m_fd;
    std::string m_path;
};

/// Connects to the socket at `path`; -1 when no server listens there. A
/// full backlog is waited out for up to 1000 ms per try.
PERU_EXPORT int connectSocket(const std::string& path);

/// Sends all n bytes without raising SIGPIPE; false when the peer is gone
/// or the send failed.
PERU_EXPORT bool sendAll(int fd, const void* data, size_t n);

/// One receive of up to n bytes (n > 0), waiting until some come. The end
/// of the peer raises `CFinishedError`, or `CAbortedError` when `aborted`
/// tells (once the receive returned) that this side shut the socket down; other failures raise
/// `CException` "Error read data from pipe: " + the system's text.
PERU_EXPORT int32_t receiveSome(int fd, void* buffer, int32_t n, const std::atomic<bool>& aborted);

/// The number of bytes waiting; 0 when none or on failure.
PERU_EXPORT int32_t bytesWaiting(int fd);

/// False when the peer has hung up and nothing is left to read, or the
/// socket failed.
PERU_EXPORT bool isPeerAlive(int fd);

/// Waits at most `timeoutMs` until bytes wait, the peer hangs up or the
/// socket fails; true when one of them happened.
PERU_EXPORT bool waitReadable(int fd, int timeoutMs);

/// Ends both directions, so that a receive blocked on another thread returns.
PERU_EXPORT void shutdownSocket(int fd);
PERU_EXPORT void closeDescriptor(int fd);

/// A manual-reset event over an eventfd, for waking a `poll`.
class PERU_EXPORT CEventFd {
public:
    CEventFd();
    ~CEventFd();
    CEventFd(const CEventFd&) = delete;
    CEventFd& operator=(const CEventFd&) = delete;
    void set();
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace peru::win32::os
