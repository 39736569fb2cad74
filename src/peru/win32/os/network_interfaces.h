// peru/win32/os/network_interfaces.h: the machine's network interfaces, from
// getifaddrs and the kernel's device folders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

struct SNetworkInterface {
    std::string name;
    /// False when the interface has no six-byte hardware address.
    bool hasHardwareAddress = false;
    std::array<uint8_t, 6> hardwareAddress{};
    /// The link layer's ARPHRD type (1 for Ethernet and wireless LAN), -1
    /// when unknown.
    int hardwareType = -1;
    /// Backed by a device (a "device" link in its sysfs folder).
    bool physical = false;
    /// 5 for PCI devices, 15 for USB devices, else 0.
    int busType = 0;
};

/// Fills `physical` and `busType` of `entry` from "<netClassFolder>/<name>"
/// (normally /sys/class/net). A missing folder leaves both unset.
PERU_EXPORT void readDeviceKind(const std::string& netClassFolder, SNetworkInterface& entry);

/// Every interface once, in the order getifaddrs lists them. Raises through
/// `raiseErrno` when getifaddrs fails.
PERU_EXPORT std::vector<SNetworkInterface> listNetworkInterfaces();

}  // namespace peru::win32::os
