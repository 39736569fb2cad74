// peru/net/win32/tcp_connection_factory.cpp: a socket and its connection.
#include "peru/net/win32/tcp_connection_factory.h"

#include <typeinfo>

#include "peru/cast.h"
#include "peru/net/i_tcp_address.h"
#include "peru/net/win32/os/socket_calls.h"
#include "peru/net/win32/tcp_connection.h"

namespace peru::net::win32 {

namespace {

P<IConnection> connectSocket(const ITCPAddress& address) {
    const int handle = os::openConnectingSocket(address.getAddress(), uint16_t(address.getPort()));
    // From here the socket object owns the handle and closes it when a
    // constructor below raises.
    P<CSocket> socket = newObject<CSocket>(handle);
    return newObject<CTCPConnection>(socket);
}

}  // namespace

CTCPConnectionFactory::CTCPConnectionFactory() = default;

CTCPConnectionFactory::~CTCPConnectionFactory() = default;

P<IConnection> CTCPConnectionFactory::tryCreateConnection(INetAddress* address,
                                                          SConnectionOptions) {
    const ITCPAddress* tcpAddress = query<ITCPAddress>(address);
    if (!tcpAddress)
        return nullptr;
    return connectSocket(*tcpAddress);
}

P<IConnection> CTCPConnectionFactory::createConnection(INetAddress* address, SConnectionOptions) {
    if (!address)
        raiseCastError(nullptr, typeid(ITCPAddress));
    return connectSocket(*cast<ITCPAddress>(address));
}

}  // namespace peru::net::win32
