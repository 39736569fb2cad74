// peru/net/i_net_address.h: any network address; its description is its text
// form. The IPv4 and TCP forms are in i_ip_address.h and i_tcp_address.h.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru_net_export.h"

namespace peru::net {

/// A network address value. Made by its class's constructor and held through
/// `P<T>`; any thread may read it, one thread may change it at a time.
class PERU_NET_EXPORT INetAddress : public virtual IBase {
public:
    /// A new address of the same class with the same value.
    virtual P<INetAddress> clone() const = 0;
    /// True when `other` is an address of this address's kind with the same
    /// value; null is never equal. Not symmetric: the other object only needs
    /// to offer this address's interface.
    virtual bool equals(IBase* other) const = 0;
};

}  // namespace peru::net
