// peru/net/win32/os/socket_calls.cpp: sockets over POSIX.
#include "peru/net/win32/os/socket_calls.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "peru/net/win32/socket_error.h"

namespace peru::net::win32::os {

namespace {

// Wraps non-blocking IPv4 sockets so that callers see Winsock codes and small return values
// instead of errno. openConnectingSocket starts a connection, pollSocket waits until it is
// writable, and takePendingError then tells whether it succeeded. Opening, receiving and sending
// report hard failures through raiseSocketError, while "not now" comes back as 0. No state is kept
// here: the handle belongs to the caller until closeSocket.
[[noreturn]] void raiseSocketError(int errnoValue) {
    throw CSocketError(winsockCodeOf(errnoValue));
}

// On false, address and port keep their former values.
bool addressOf(int socket, bool peer, uint32_t& address, int32_t& port) {
    sockaddr_in name{};
    socklen_t length = sizeof name;
    const int status = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&name), &length)
                            : getsockname(socket, reinterpret_cast<sockaddr*>(&name), &length);
    if (status != 0 || name.sin_family != AF_INET)
        return false;
    address = ntohl(name.sin_addr.s_addr);
    port = ntohs(name.sin_port);
    return true;
}

}  // namespace

int32_t winsockCodeOf(int errnoValue) {
    switch (errnoValue) {
    case EWOULDBLOCK:
    // Winsock reports a connection still being made as 10035 as well, so both values share it.
    case EINPROGRESS:
        return 10035;
    case ENETRESET:
        return 10052;
    case ECONNABORTED:
        return 10053;
    case ECONNRESET:
        return 10054;
    case ENOBUFS:
        return 10055;
    case ETIMEDOUT:
        return 10060;
    case ECONNREFUSED:
        return 10061;
    case EHOSTDOWN:
        return 10064;
    case EHOSTUNREACH:
        return 10065;
    default:
        return errnoValue;
    }
}

int openConnectingSocket(uint32_t address, uint16_t port) {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0)
        raiseSocketError(errno);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(address);
    if (connect(handle, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0 &&
        errno != EINPROGRESS) {
        // close may overwrite errno, so the cause is saved first.
        const int failure = errno;
        close(handle);
        raiseSocketError(failure);
    }
    return handle;
}

int pollSocket(int socket, int wanted, int timeoutMs) {
    pollfd entry{};
    entry.fd = socket;
    if (wanted & kSocketReadable)
        entry.events |= POLLIN;
    if (wanted & kSocketWritable)
        entry.events |= POLLOUT;
    int status;
    do {
        status = poll(&entry, 1, timeoutMs);
    } while (status < 0 && errno == EINTR);
    if (status <= 0)
        return 0;
    int bits = 0;
    // A hang-up counts as readable so that the caller goes on to receive and meets the end of the
    // stream. poll reports POLLHUP, POLLERR and POLLNVAL unasked, so bits outside `wanted` can
    // come back: POLLOUT, POLLERR and POLLHUP together give 2 | 4 | 1 = 7.
    if (entry.revents & (POLLIN | POLLHUP))
        bits |= kSocketReadable;
    if (entry.revents & POLLOUT)
        bits |= kSocketWritable;
    if (entry.revents & (POLLERR | POLLNVAL))
        bits |= kSocketFailed;
    return bits;
}

int32_t takePendingError(int socket) {
    int error = 0;
    socklen_t length = sizeof error;
    // Reading SO_ERROR also clears it, so a second call answers 0 unless a new error has come up.
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return winsockCodeOf(errno);
    return error ? winsockCodeOf(error) : 0;
}

int32_t receiveSome(int socket, void* buffer, int32_t size) {
    ssize_t count;
    do {
        count = recv(socket, buffer, size_t(size), 0);
    } while (count < 0 && errno == EINTR);
    if (count > 0)
        return int32_t(count);
    // recv also answers 0 for a request of 0 bytes, so size must be positive or an open connection
    // looks closed.
    if (count == 0)
        return -1;
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return 0;
    raiseSocketError(errno);
}

int32_t sendSome(int socket, const void* data, int32_t length) {
    ssize_t count;
    do {
        count = send(socket, data, size_t(length), MSG_NOSIGNAL);
    } while (count < 0 && errno == EINTR);
    // The count may be less than length; the caller has to send the rest itself.
    if (count >= 0)
        return int32_t(count);
    // ENOBUFS is treated as a passing shortage, so sending answers 0 for it and does not raise
    // 10055.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
        return 0;
    raiseSocketError(errno);
}

void shutdownSocket(int socket, bool receiving) { shutdown(socket, receiving ? SHUT_RD : SHUT_WR); }

void closeSocket(int socket) { close(socket); }

bool localAddressOf(int socket, uint32_t& address, int32_t& port) {
    return addressOf(socket, false, address, port);
}

bool peerAddressOf(int socket, uint32_t& address, int32_t& port) {
    return addressOf(socket, true, address, port);
}

}  // namespace peru::net::win32::os
