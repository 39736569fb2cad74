// peru/net/i_net_name_resolver.h: a resolver of URIs to network addresses.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/net/i_net_address.h"
#include "peru/net/i_net_name_resolution.h"
#include "peru/p.h"

namespace peru::net {

/// Resolves URIs of some naming schemes. The "try" forms answer null for a
/// URI they do not handle (or a name not found); the others raise.
class PERU_NET_EXPORT INetNameResolver : public virtual IBase {
public:
    virtual P<INetAddress> tryResolve(const IURI& uri) = 0;
    virtual P<INetAddress> resolve(const IURI& uri) = 0;
    virtual P<INetNameResolution> tryStartResolution(const IURI& uri) = 0;
    virtual P<INetNameResolution> startResolution(const IURI& uri) = 0;
};

}  // namespace peru::net
