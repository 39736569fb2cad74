// peru/win32/network_adapter_information.h: the record of one network
// adapter.
#pragma once

#include "peru/object.h"
#include "peru/win32/i_win32_network_adapter_information.h"
#include "peru/win32/os/network_interfaces.h"

namespace peru::win32 {

class PERU_EXPORT CNetworkAdapterInformation : public CObject,
                                               public virtual IWin32NetworkAdapterInformation {
public:
    /// Copies what it needs from `entry`. The interface name serves as the
    /// description and the friendly name; the DNS suffix is empty and DHCP
    /// counts as off (the kernel does not know either).
    explicit CNetworkAdapterInformation(const os::SNetworkInterface& entry);

    String getDescription() const override { return m_description; }
    String getFriendlyName() const override { return m_friendlyName; }
    String getDnsSuffix() const override { return m_dnsSuffix; }
    P<CMacAddress> getMACAddress() const override { return m_macAddress; }
    bool isDhcpEnabled() const override { return m_dhcpEnabled; }

    int compareTo(IComparable* other) const override;

    bool isPhysical() const override { return m_isPhysical; }
    bool isVirtual() const override { return !m_isPhysical; }
    int getBusType() const override { return m_busType; }

private:
    String m_description;
    String m_friendlyName;
    String m_dnsSuffix;
    int m_busType = 0;
    bool m_isPhysical = false;
    bool m_dhcpEnabled = false;
    P<CMacAddress> m_macAddress;
};

}  // namespace peru::win32
