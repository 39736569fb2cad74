// peru/net/win32/net_creators.h: the platform's creators of the global
// network objects, registered by the application shell.
#pragma once

#include "peru/net/i_connection_manager.h"
#include "peru/net/i_net_name_resolver_manager.h"
#include "peru/net/i_proxy_manager.h"
#include "peru/p.h"
#include "peru_net_export.h"

namespace peru::net::win32 {

/// A resolver manager with, in this order, the "tcp"/"udp", "dns" and
/// "dns-mx" resolvers.
PERU_NET_EXPORT P<INetNameResolverManager> createNetNameResolverManager();
/// A connection manager with the TCP connection factory.
PERU_NET_EXPORT P<IConnectionManager> createConnectionManager();
PERU_NET_EXPORT P<IProxyManager> createProxyManager();

/// Registers the three creators above (net_services.h); the application
/// shell calls it once at start.
PERU_NET_EXPORT void registerNetCreators();

}  // namespace peru::net::win32
