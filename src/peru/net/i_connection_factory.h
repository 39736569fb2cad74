// peru/net/i_connection_factory.h: makes connections to addresses.
#pragma once

#include "peru/i_base.h"
#include "peru/net/connection_options.h"
#include "peru/net/i_connection.h"
#include "peru/net/i_net_address.h"
#include "peru/p.h"

namespace peru::net {

class PERU_NET_EXPORT IConnectionFactory : public virtual IBase {
public:
    /// Null when the factory does not handle the address's type.
    virtual P<IConnection> tryCreateConnection(INetAddress* address,
                                               SConnectionOptions options) = 0;
    virtual P<IConnection> createConnection(INetAddress* address, SConnectionOptions options) = 0;
};

}  // namespace peru::net
