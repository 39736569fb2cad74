// peru/net/win32/tcp_connection.cpp: addresses from the socket's names.
#include "peru/net/win32/tcp_connection.h"

#include "peru/net/tcp_address.h"
#include "peru/net/win32/os/socket_calls.h"

namespace peru::net::win32 {

// Builds a socket connection without addresses, then asks the socket for its own and its peer's
// name and hands over whichever were found; a failed lookup leaves that address null.
CTCPConnection::CTCPConnection(CSocket* socket) : CSocketConnection(socket, nullptr, nullptr) {
    uint32_t address = 0;
    int32_t port = 0;
    P<INetAddress> local, remote;
    if (os::localAddressOf(socket->getHandle(), address, port))
        local = newObject<CTCPAddress>(address, port);
    if (os::peerAddressOf(socket->getHandle(), address, port))
        remote = newObject<CTCPAddress>(address, port);
    setAddresses(local, remote);
}

CTCPConnection::~CTCPConnection() = default;

}  // namespace peru::net::win32
