// peru/win32/network_adapter_information.cpp: the adapter record and order.
#include "peru/win32/network_adapter_information.h"

#include "peru/cast.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CNetworkAdapterInformation::CNetworkAdapterInformation(const os::SNetworkInterface& entry)
    : m_description(fromUTF8Bytes(entry.name)),
      m_friendlyName(fromUTF8Bytes(entry.name)),
      m_busType(entry.busType),
      m_isPhysical(entry.physical) {
    if (entry.hasHardwareAddress) {
        uint8_t bytes[6];
        for (int i = 0; i < 6; ++i)
            bytes[i] = entry.hardwareAddress[static_cast<size_t>(i)];
        m_macAddress = newObject<CMacAddress>(bytes);
    } else {
        m_macAddress = newObject<CMacAddress>();
    }
}

// A strict order, so that sorting the adapters is well defined: physical
// first, then the larger bus type, then the hardware address.
int CNetworkAdapterInformation::compareTo(IComparable* other) const {
    IWin32NetworkAdapterInformation* adapter =
        other ? query<IWin32NetworkAdapterInformation>(other) : nullptr;
    if (!adapter)
        return 1;
    if (m_isPhysical != adapter->isPhysical())
        return m_isPhysical ? -1 : 1;
    if (m_busType != adapter->getBusType())
        return m_busType > adapter->getBusType() ? -1 : 1;
    int order = toUTF8Bytes(m_macAddress->getDescription())
                    .compare(toUTF8Bytes(adapter->getMACAddress()->getDescription()));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace peru::win32
