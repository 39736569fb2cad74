// peru/net/i_connection_manager.h: a connection factory that asks a list of
// factories, the last registered first.
#pragma once

#include "peru/net/i_connection_factory.h"

namespace peru::net {

class PERU_NET_EXPORT IConnectionManager : public virtual IConnectionFactory {
public:
    virtual void addFactory(IConnectionFactory* factory) = 0;
    /// True when the factory was registered.
    virtual bool removeFactory(IConnectionFactory* factory) = 0;
};

}  // namespace peru::net
