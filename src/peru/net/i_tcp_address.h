// peru/net/i_tcp_address.h: an IPv4 address with a port.
#pragma once

#include <cstdint>

#include "peru/net/i_ip_address.h"

namespace peru::net {

/// An IPv4 address and a port; -1 means no port.
class PERU_NET_EXPORT ITCPAddress : public virtual IIPAddress {
public:
    virtual void setPort(int32_t port) = 0;
    virtual int32_t getPort() const = 0;
};

}  // namespace peru::net
