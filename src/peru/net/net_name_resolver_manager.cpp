// peru/net/net_name_resolver_manager.cpp: the walk over the resolvers.
#include "peru/net/net_name_resolver_manager.h"

#include <algorithm>

#include "peru/localize.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/net/net_services.h"
#include "peru/uri_error.h"

namespace peru::net {

// Answers name lookups by walking a list of resolvers from the newest entry to the oldest and
// stopping at the first non-null answer. The two try methods do the walk under the mutex and
// answer null when the list is exhausted; `resolve` and `startResolution` call them and turn that
// null into a `CURIError`. The free functions at the end forward to the global manager, so a
// resolver can use them to look up another name from inside its own call.
CNetNameResolverManager::CNetNameResolverManager() : m_mutex(createMutex()) {}

CNetNameResolverManager::~CNetNameResolverManager() = default;

P<INetAddress> CNetNameResolverManager::tryResolve(const IURI& uri) {
    CMutexLocker locked(m_mutex);
    for (auto it = m_resolvers.rbegin(); it != m_resolvers.rend(); ++it) {
        // A copy, so that a resolver removing itself does not pull the
        // object away under its own call.
        P<INetNameResolver> resolver = *it;
        // An error raised here ends the walk: older resolvers are asked after a null, not after an
        // exception.
        if (P<INetAddress> address = resolver->tryResolve(uri))
            return address;
    }
    return nullptr;
}

P<INetAddress> CNetNameResolverManager::resolve(const IURI& uri) {
    if (P<INetAddress> address = tryResolve(uri))
        return address;
    throw CURIError(localize("peru.net.CNetNameResolverManager.CannotResolveName",
                             "Error resolving the network name '%URI%'."),
                    &uri);
}

P<INetNameResolution> CNetNameResolverManager::tryStartResolution(const IURI& uri) {
    CMutexLocker locked(m_mutex);
    for (auto it = m_resolvers.rbegin(); it != m_resolvers.rend(); ++it) {
        P<INetNameResolver> resolver = *it;
        if (P<INetNameResolution> resolution = resolver->tryStartResolution(uri))
            return resolution;
    }
    return nullptr;
}

P<INetNameResolution> CNetNameResolverManager::startResolution(const IURI& uri) {
    if (P<INetNameResolution> resolution = tryStartResolution(uri))
        return resolution;
    throw CURIError(
        localize("peru.net.CNetNameResolverManager.NamingSchemeNotSupported",
                 "Error resolving the network name '%URI%'. The naming scheme is not supported."),
        &uri);
}

void CNetNameResolverManager::addResolver(INetNameResolver* resolver) {
    CMutexLocker locked(m_mutex);
    // The pointer must not be null, because the walks call through it without a test. Duplicates
    // are kept, and a resolver added twice is asked twice.
    m_resolvers.push_back(resolver);
}

bool CNetNameResolverManager::removeResolver(INetNameResolver* resolver) {
    CMutexLocker locked(m_mutex);
    // The search starts at the oldest entry and one entry is erased per call. With A, B, A
    // registered, removing A leaves B, A, so A is still asked first.
    auto found = std::find_if(m_resolvers.begin(), m_resolvers.end(),
                              [resolver](const P<INetNameResolver>& r) { return r == resolver; });
    if (found == m_resolvers.end())
        return false;
    m_resolvers.erase(found);
    return true;
}

P<INetAddress> tryResolveName(const IURI& uri) {
    return getNetNameResolverManager()->tryResolve(uri);
}

P<INetAddress> resolveName(const IURI& uri) { return getNetNameResolverManager()->resolve(uri); }

P<INetNameResolution> tryStartNameResolution(const IURI& uri) {
    return getNetNameResolverManager()->tryStartResolution(uri);
}

P<INetNameResolution> startNameResolution(const IURI& uri) {
    return getNetNameResolverManager()->startResolution(uri);
}

}  // namespace peru::net
