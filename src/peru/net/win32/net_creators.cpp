// peru/net/win32/net_creators.cpp: the global network objects of the
// platform.
#include "peru/net/win32/net_creators.h"

#include "peru/net/connection_manager.h"
#include "peru/net/net_name_resolver_manager.h"
#include "peru/net/net_services.h"
#include "peru/net/tcp_udp_name_resolver.h"
#include "peru/net/win32/dns_name_resolver.h"
#include "peru/net/win32/dns_query_resolver.h"
#include "peru/net/win32/proxy_manager.h"
#include "peru/net/win32/tcp_connection_factory.h"

namespace peru::net::win32 {

// Builds the platform's resolver, connection and proxy managers, and passes the functions that
// build them to setNetCreators as plain function pointers. Each creator makes a new manager on
// every call and keeps no reference of its own; the resolver and connection managers get their
// resolvers or factory before they are returned, so a caller receives them already filled.
P<INetNameResolverManager> createNetNameResolverManager() {
    P<CNetNameResolverManager> manager = newObject<CNetNameResolverManager>();
    manager->addResolver(newObject<CTCPUDPNameResolver>());
    manager->addResolver(newObject<CDNSNameResolver>());
    manager->addResolver(newObject<CMXNameResolver>());
    return manager;
}

P<IConnectionManager> createConnectionManager() {
    P<CConnectionManager> manager = newObject<CConnectionManager>();
    manager->addFactory(newObject<CTCPConnectionFactory>());
    return manager;
}

P<IProxyManager> createProxyManager() { return newObject<CProxyManager>(); }

void registerNetCreators() {
    // Only function addresses are collected here; this function itself builds no manager.
    SNetCreators creators;
    creators.createResolverManager = &createNetNameResolverManager;
    creators.createConnectionManager = &createConnectionManager;
    creators.createProxyManager = &createProxyManager;
    setNetCreators(creators);
}

}  // namespace peru::net::win32
