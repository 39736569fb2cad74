// peru/win32/os/network_interfaces.cpp: getifaddrs and sysfs.
#include "peru/win32/os/network_interfaces.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

constexpr int kBusPci = 5;
constexpr int kBusUsb = 15;

std::string linkTargetName(const std::string& link) {
    char target[PATH_MAX];
    ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return std::string();
    std::string path(target, static_cast<size_t>(length));
    return path.substr(path.rfind('/') + 1);
}

// A USB network device sits on an interface of a USB device: the bus is
// the subsystem of the device or, for virtio and similar wrappers, of its
// parent.
int busOf(const std::string& deviceFolder) {
    for (const std::string& folder : {deviceFolder, deviceFolder + "/.."}) {
        std::string bus = linkTargetName(folder + "/subsystem");
        if (bus == "pci")
            return kBusPci;
        if (bus == "usb")
            return kBusUsb;
    }
    return 0;
}

}  // namespace

void readDeviceKind(const std::string& netClassFolder, SNetworkInterface& entry) {
    const std::string device = netClassFolder + "/" + entry.name + "/device";
    if (access(device.c_str(), F_OK) != 0)
        return;
    entry.physical = true;
    entry.busType = busOf(device);
}

std::vector<SNetworkInterface> listNetworkInterfaces() {
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        raiseErrno("getifaddrs", errno);
    std::vector<SNetworkInterface> result;
    for (struct ifaddrs* item = list; item; item = item->ifa_next) {
        if (!item->ifa_name)
            continue;
        auto found = std::find_if(result.begin(), result.end(), [&](const SNetworkInterface& e) {
            return e.name == item->ifa_name;
        });
        if (found == result.end()) {
            SNetworkInterface entry;
            entry.name = item->ifa_name;
            result.push_back(entry);
            found = result.end() - 1;
        }
        if (item->ifa_addr && item->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const struct sockaddr_ll*>(item->ifa_addr);
            found->hardwareType = link->sll_hatype;
            if (link->sll_halen == 6) {
                found->hasHardwareAddress = true;
                std::memcpy(found->hardwareAddress.data(), link->sll_addr, 6);
            }
        }
    }
    freeifaddrs(list);
    for (SNetworkInterface& entry : result)
        readDeviceKind("/sys/class/net", entry);
    return result;
}

}  // namespace peru::win32::os
