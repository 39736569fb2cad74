// peru/net/win32/tcp_connection.h: a TCP connection, whose addresses come
// from its socket.
#pragma once

#include "peru/net/win32/socket_connection.h"

namespace peru::net::win32 {

/// A socket connection whose local and remote addresses are the socket's
/// names at construction; the remote one is null while the connect is still
/// pending. Same rules as `CSocketConnection`.
class PERU_NET_EXPORT CTCPConnection : public CSocketConnection {
public:
    explicit CTCPConnection(CSocket* socket);
    ~CTCPConnection() override;
};

}  // namespace peru::net::win32
