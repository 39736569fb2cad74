// peru/net/win32/tcp_connection_factory.h: the factory of TCP connections.
#pragma once

#include "peru/net/i_connection_factory.h"
#include "peru/object.h"

namespace peru::net::win32 {

/// Makes a `CTCPConnection` for a TCP address, with its connect started and
/// not waited for. Stateless; any thread. `createConnection` raises
/// `CCastError` for an address that is null or not a TCP address; both raise
/// `CSocketError` when the socket cannot be made or the connect not started.
class PERU_NET_EXPORT CTCPConnectionFactory : public CObject, public virtual IConnectionFactory {
public:
    CTCPConnectionFactory();
    ~CTCPConnectionFactory() override;

    P<IConnection> tryCreateConnection(INetAddress* address, SConnectionOptions options) override;
    P<IConnection> createConnection(INetAddress* address, SConnectionOptions options) override;
};

}  // namespace peru::net::win32
