// peru/net/win32/os/socket_calls.h: the POSIX socket calls behind the socket
// object: non-blocking IPv4 stream sockets, readiness polls, transfers and
// errno mapped to Winsock's codes. The only place where socket errno values
// become `CSocketError`.
#pragma once

#include <cstdint>

namespace peru::net::win32::os {

/// Winsock's code for an errno value (ECONNREFUSED 10061, EWOULDBLOCK 10035,
/// ...); the errno itself where Winsock has no counterpart.
int32_t winsockCodeOf(int errnoValue);

/// A new non-blocking, close-on-exec IPv4 stream socket whose connection to
/// `address`:`port` (host order) has been started. Raises `CSocketError`
/// (and closes the socket) when the start fails at once.
int openConnectingSocket(uint32_t address, uint16_t port);

/// Readiness bits of `poll`.
enum : int { kSocketReadable = 1, kSocketWritable = 2, kSocketFailed = 4 };
/// One poll for `wanted` (kSocketReadable | kSocketWritable); answers the bits
/// that came, 0 on a time-out or a failed poll. A negative time-out waits as
/// long as it takes.
int pollSocket(int socket, int wanted, int timeoutMs);
/// The Winsock code of the socket's pending error (SO_ERROR), 0 when none.
int32_t takePendingError(int socket);

/// One receive: the count, 0 when nothing is there yet, -1 when the peer has
/// closed in order. Raises `CSocketError`.
int32_t receiveSome(int socket, void* buffer, int32_t size);
/// One send without SIGPIPE: the count, 0 when the socket takes nothing now.
/// Raises `CSocketError`.
int32_t sendSome(int socket, const void* data, int32_t length);
/// Shuts the receiving or the sending direction down; errors are ignored
/// (the peer may be gone already).
void shutdownSocket(int socket, bool receiving);
void closeSocket(int socket);

/// The socket's own or its peer's IPv4 address and port (host order); false
/// when it has none (yet).
bool localAddressOf(int socket, uint32_t& address, int32_t& port);
bool peerAddressOf(int socket, uint32_t& address, int32_t& port);

}  // namespace peru::net::win32::os
