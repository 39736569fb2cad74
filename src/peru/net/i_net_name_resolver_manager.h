// peru/net/i_net_name_resolver_manager.h: a resolver that asks a list of
// resolvers, the last registered first.
#pragma once

#include "peru/net/i_net_name_resolver.h"

namespace peru::net {

class PERU_NET_EXPORT INetNameResolverManager : public virtual INetNameResolver {
public:
    virtual void addResolver(INetNameResolver* resolver) = 0;
    /// True when the resolver was registered.
    virtual bool removeResolver(INetNameResolver* resolver) = 0;
};

}  // namespace peru::net
