// peru/net/connection_manager.h: the connection manager and the accessor of
// the global one.
#pragma once

#include <vector>

#include "peru/i_mutex.h"
#include "peru/net/i_connection_manager.h"
#include "peru/object.h"

namespace peru::net {

/// Asks its factories from the last registered to the first. Any thread: one
/// re-entrant mutex is held for each whole call. `createConnection` raises
/// `CError` when no factory handles the address; factories' errors pass
/// through.
class PERU_NET_EXPORT CConnectionManager : public CObject, public virtual IConnectionManager {
public:
    CConnectionManager();
    ~CConnectionManager() override;

    P<IConnection> tryCreateConnection(INetAddress* address, SConnectionOptions options) override;
    P<IConnection> createConnection(INetAddress* address, SConnectionOptions options) override;
    void addFactory(IConnectionFactory* factory) override;
    bool removeFactory(IConnectionFactory* factory) override;

private:
    P<IMutex> m_mutex;
    std::vector<P<IConnectionFactory>> m_factories;  // guarded by m_mutex, oldest first
};

/// The global connection manager, made on first request by the registered
/// creator (net_services.h).
PERU_NET_EXPORT const P<IConnectionManager>& getConnectionManager();

}  // namespace peru::net
