// peru/net/net_services.h: the creators of the three global network objects
// (resolver manager, connection manager, proxy manager), which the
// application shell registers before the first request.
#pragma once

#include "peru/net/i_connection_manager.h"
#include "peru/net/i_net_name_resolver_manager.h"
#include "peru/net/i_proxy_manager.h"
#include "peru/p.h"

namespace peru::net {

/// One creator per global object; each runs once, on the object's first
/// request.
struct SNetCreators {
    P<INetNameResolverManager> (*createResolverManager)() = nullptr;
    P<IConnectionManager> (*createConnectionManager)() = nullptr;
    P<IProxyManager> (*createProxyManager)() = nullptr;
};

/// Registers the creators; objects already made stay. Any thread, before the
/// network is used (the platform's set is `win32::registerNetCreators`).
PERU_NET_EXPORT void setNetCreators(const SNetCreators& creators);

/// The global proxy manager, made on first request.
PERU_NET_EXPORT const P<IProxyManager>& getProxyManager();

}  // namespace peru::net
