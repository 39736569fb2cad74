// peru/net/net_name_resolver_manager.h: the resolver manager, and the free
// functions that ask the global one.
#pragma once

#include <vector>

#include "peru/i_mutex.h"
#include "peru/net/i_net_name_resolver_manager.h"
#include "peru/object.h"

namespace peru::net {

/// Asks its resolvers from the last registered to the first; the first
/// non-null answer wins. The global one comes from `getNetNameResolverManager`.
/// Any thread: one re-entrant mutex is held for each whole call (resolver
/// calls included, so a resolver may call back into the manager). Raises
/// `CURIError` from `resolve` and `startResolution` when no resolver answers;
/// resolvers' errors pass through.
class PERU_NET_EXPORT CNetNameResolverManager : public CObject,
                                                public virtual INetNameResolverManager {
public:
    CNetNameResolverManager();
    ~CNetNameResolverManager() override;

    P<INetAddress> tryResolve(const IURI& uri) override;
    P<INetAddress> resolve(const IURI& uri) override;
    P<INetNameResolution> tryStartResolution(const IURI& uri) override;
    P<INetNameResolution> startResolution(const IURI& uri) override;
    void addResolver(INetNameResolver* resolver) override;
    bool removeResolver(INetNameResolver* resolver) override;

private:
    P<IMutex> m_mutex;
    std::vector<P<INetNameResolver>> m_resolvers;  // guarded by m_mutex, oldest first
};

/// The global resolver manager, made on first request by the registered
/// creator (net_services.h).
PERU_NET_EXPORT const P<INetNameResolverManager>& getNetNameResolverManager();
PERU_NET_EXPORT P<INetAddress> tryResolveName(const IURI& uri);
PERU_NET_EXPORT P<INetAddress> resolveName(const IURI& uri);
PERU_NET_EXPORT P<INetNameResolution> tryStartNameResolution(const IURI& uri);
PERU_NET_EXPORT P<INetNameResolution> startNameResolution(const IURI& uri);

}  // namespace peru::net
