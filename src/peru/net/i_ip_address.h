// peru/net/i_ip_address.h: an IPv4 address as one number.
#pragma once

#include <cstdint>

#include "peru/net/i_net_address.h"
#include "peru/string.h"

namespace peru::net {

/// An IPv4 address: one unsigned 32-bit number in host order with the first
/// octet in the top byte (1.2.3.4 is 0x01020304).
class PERU_NET_EXPORT IIPAddress : public virtual INetAddress {
public:
    /// Parses dotted text ("127.0.0.1"); raises `CParseError`.
    virtual void setAddress(const String& text) = 0;
    virtual void setAddress(uint32_t address) = 0;
    virtual uint32_t getAddress() const = 0;
};

}  // namespace peru::net
