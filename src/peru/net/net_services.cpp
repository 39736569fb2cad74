// peru/net/net_services.cpp: the accessors of the global network objects
// over the registered creators.
#include "peru/net/net_services.h"

#include <atomic>

#include "peru/exception.h"
#include "peru/global_obj_factory.h"
#include "peru/net/connection_manager.h"
#include "peru/net/net_name_resolver_manager.h"

namespace peru::net {

namespace {

// The registered creators: plain function pointers, constant-initialised.
std::atomic<P<INetNameResolverManager> (*)()> registeredResolverManagerCreator{nullptr};
std::atomic<P<IConnectionManager> (*)()> registeredConnectionManagerCreator{nullptr};
std::atomic<P<IProxyManager> (*)()> registeredProxyManagerCreator{nullptr};

[[noreturn]] void raiseNotRegistered(const char* what) {
    throw CError(String("The network services are not registered (") + String(what) + ").");
}

P<INetNameResolverManager> createRegisteredResolverManager() {
    // Loaded once into a local, so that the null test and the call below use the same pointer even
    // if `setNetCreators` runs in between.
    auto creator = registeredResolverManagerCreator.load();
    if (!creator)
        raiseNotRegistered("name resolver manager");
    return creator();
}

P<IConnectionManager> createRegisteredConnectionManager() {
    auto creator = registeredConnectionManagerCreator.load();
    if (!creator)
        raiseNotRegistered("connection manager");
    return creator();
}

// Runs as the creation callback of `getProxyManager`, so a missing registration surfaces as a
// `CError` from that getter.
P<IProxyManager> createRegisteredProxyManager() {
    auto creator = registeredProxyManagerCreator.load();
    if (!creator)
        raiseNotRegistered("proxy manager");
    return creator();
}

}  // namespace

// The three stores are separate, so a getter on another thread can see some new creators and some
// old ones; register before the first request. A field left null counts as not registered, and the
// matching getter raises when it needs to create its object.
void setNetCreators(const SNetCreators& creators) {
    registeredResolverManagerCreator = creators.createResolverManager;
    registeredConnectionManagerCreator = creators.createConnectionManager;
    registeredProxyManagerCreator = creators.createProxyManager;
}

const P<INetNameResolverManager>& getNetNameResolverManager() {
    // Just the address of `key` matters, not its value: it identifies this global object. Each
    // getter has its own static, so the three addresses differ.
    static char key;
    return getGlobalObject<INetNameResolverManager>(&key, &createRegisteredResolverManager);
}

const P<IConnectionManager>& getConnectionManager() {
    static char key;
    return getGlobalObject<IConnectionManager>(&key, &createRegisteredConnectionManager);
}

const P<IProxyManager>& getProxyManager() {
    static char key;
    return getGlobalObject<IProxyManager>(&key, &createRegisteredProxyManager);
}

}  // namespace peru::net
