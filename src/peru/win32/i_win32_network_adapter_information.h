// peru/win32/i_win32_network_adapter_information.h: the platform's view of a
// network adapter: the device behind it and the adapters' order.
#pragma once

#include "peru/i_comparable.h"
#include "peru/i_network_adapter_information.h"

namespace peru::win32 {

/// Bus types as the adapter reports them.
constexpr int kAdapterBusNone = 0;
constexpr int kAdapterBusPci = 5;
constexpr int kAdapterBusUsb = 15;

/// `compareTo` orders physical adapters before virtual ones, then larger bus
/// types first, then by hardware address text; other objects come first.
class PERU_EXPORT IWin32NetworkAdapterInformation : public virtual INetworkAdapterInformation,
                                                    public virtual IComparable {
public:
    virtual bool isPhysical() const = 0;
    virtual bool isVirtual() const = 0;
    virtual int getBusType() const = 0;
};

}  // namespace peru::win32
