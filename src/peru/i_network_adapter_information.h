// peru/i_network_adapter_information.h: one network adapter of the machine.
#pragma once

#include "peru/i_base.h"
#include "peru/mac_address.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Read once when made; immutable afterwards.
class PERU_EXPORT INetworkAdapterInformation : public virtual IBase {
public:
    virtual String getDescription() const = 0;
    virtual String getFriendlyName() const = 0;
    /// Empty when the adapter has none.
    virtual String getDnsSuffix() const = 0;
    /// "00-00-00-00-00-00" for an adapter without a hardware address.
    virtual P<CMacAddress> getMACAddress() const = 0;
    virtual bool isDhcpEnabled() const = 0;
};

}  // namespace peru
