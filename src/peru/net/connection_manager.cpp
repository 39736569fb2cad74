// peru/net/connection_manager.cpp: the walk over the connection factories.
#include "peru/net/connection_manager.h"

#include <algorithm>

#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace peru::net {

CConnectionManager::CConnectionManager() : m_mutex(createMutex()) {}

CConnectionManager::~CConnectionManager() = default;

P<IConnection> CConnectionManager::tryCreateConnection(INetAddress* address,
                                                       SConnectionOptions options) {
    CMutexLocker locked(m_mutex);
    for (auto it = m_factories.rbegin(); it != m_factories.rend(); ++it) {
        P<IConnectionFactory> factory = *it;
        if (P<IConnection> connection = factory->tryCreateConnection(address, options))
            return connection;
    }
    return nullptr;
}

P<IConnection> CConnectionManager::createConnection(INetAddress* address,
                                                    SConnectionOptions options) {
    if (P<IConnection> connection = tryCreateConnection(address, options))
        return connection;
    throw CError(localize("peru.net.CConnectionManager.UnsupportedAddressType",
                          "Cannot create network connection. The address type is not supported."));
}

void CConnectionManager::addFactory(IConnectionFactory* factory) {
    CMutexLocker locked(m_mutex);
    m_factories.push_back(factory);
}

bool CConnectionManager::removeFactory(IConnectionFactory* factory) {
    CMutexLocker locked(m_mutex);
    auto found = std::find_if(m_factories.begin(), m_factories.end(),
                              [factory](const P<IConnectionFactory>& f) { return f == factory; });
    if (found == m_factories.end())
        return false;
    m_factories.erase(found);
    return true;
}

}  // namespace peru::net
