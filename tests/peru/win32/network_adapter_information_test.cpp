// Network adapters: the record, its order, the device kinds from a fixture
// device tree, and the system object's list against `ip link`.
#include "peru/win32/network_adapter_information.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_const_enum.h"
#include "peru/win32/system.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

P<CNetworkAdapterInformation> adapter(bool physical, int bus, uint8_t lastByte = 1) {
    os::SNetworkInterface entry;
    entry.name = "eth0";
    entry.physical = physical;
    entry.busType = bus;
    entry.hasHardwareAddress = true;
    entry.hardwareAddress = {0x02, 0, 0, 0, 0, lastByte};
    return newObject<CNetworkAdapterInformation>(entry);
}

TEST(CNetworkAdapterInformationTest, CopiesTheEntry) {
    os::SNetworkInterface entry;
    entry.name = "wlp2s0";
    P<CNetworkAdapterInformation> info = newObject<CNetworkAdapterInformation>(entry);
    EXPECT_EQ("wlp2s0", toUTF8Bytes(info->getDescription()));
    EXPECT_EQ("wlp2s0", toUTF8Bytes(info->getFriendlyName()));
    EXPECT_EQ("00-00-00-00-00-00", toUTF8Bytes(info->getMACAddress()->getDescription()));
    EXPECT_TRUE(info->isVirtual());
    EXPECT_EQ(0, info->getBusType());
    EXPECT_FALSE(info->isDhcpEnabled());

    EXPECT_EQ("02-00-00-00-00-2A",
              toUTF8Bytes(adapter(true, 5, 0x2A)->getMACAddress()->getDescription()));
}

// The order must be strict so that sorting is defined: physical adapters
// first, then larger bus types, then the hardware address.
TEST(CNetworkAdapterInformationTest, OrdersPhysicalFirstThenBusThenAddress) {
    struct SCase {
        bool physicalA;
        int busA;
        uint8_t macA;
        bool physicalB;
        int busB;
        uint8_t macB;
        int expected;
    } cases[] = {
        {true, 5, 1, true, 1, 1, -1},
        {true, 5, 1, false, 5, 1, -1},
        {false, 15, 1, true, 0, 1, 1},
        {true, 5, 1, true, 5, 2, -1},
        {true, 5, 3, true, 5, 3, 0},
    };
    for (const SCase& c : cases) {
        P<CNetworkAdapterInformation> a = adapter(c.physicalA, c.busA, c.macA);
        P<CNetworkAdapterInformation> b = adapter(c.physicalB, c.busB, c.macB);
        EXPECT_EQ(c.expected, a->compareTo(b.get())) << c.busA << " " << c.busB;
        EXPECT_EQ(-c.expected, b->compareTo(a.get())) << c.busA << " " << c.busB;
    }
    EXPECT_EQ(1, adapter(true, 5)->compareTo(nullptr));
}

TEST(CNetworkAdapterInformationTest, ReadsDeviceKindsFromTheDeviceTree) {
    namespace fs = std::filesystem;
    lumi_test::CTempFolder temp;
    const fs::path root = temp.path();
    fs::create_directories(root / "bus/pci");
    fs::create_directories(root / "bus/usb");
    fs::create_directories(root / "bus/virtio");
    fs::create_directories(root / "devices/pci0/card");
    fs::create_directories(root / "devices/usb1/1-1/1-1:1.0");
    fs::create_directories(root / "devices/pci0/virtio-card/virtio2");
    fs::create_symlink(root / "bus/pci", root / "devices/pci0/card/subsystem");
    fs::create_symlink(root / "bus/usb", root / "devices/usb1/1-1/subsystem");
    fs::create_symlink(root / "bus/pci", root / "devices/pci0/virtio-card/subsystem");
    fs::create_symlink(root / "bus/virtio", root / "devices/pci0/virtio-card/virtio2/subsystem");
    const fs::path net = root / "class/net";
    for (const char* name : {"enp3s0", "usb0", "eth0", "lo"})
        fs::create_directories(net / name);
    fs::create_directory_symlink(root / "devices/pci0/card", net / "enp3s0/device");
    fs::create_directory_symlink(root / "devices/usb1/1-1", net / "usb0/device");
    fs::create_directory_symlink(root / "devices/pci0/virtio-card/virtio2", net / "eth0/device");

    struct SCase {
        const char* name;
        bool physical;
        int bus;
    } cases[] = {{"enp3s0", true, 5}, {"usb0", true, 15}, {"eth0", true, 5},
                 {"lo", false, 0},    {"gone0", false, 0}};
    for (const SCase& c : cases) {
        os::SNetworkInterface entry;
        entry.name = c.name;
        os::readDeviceKind(net.string(), entry);
        EXPECT_EQ(c.physical, entry.physical) << c.name;
        EXPECT_EQ(c.bus, entry.busType) << c.name;
    }
}

std::string run(const char* command) {
    std::string output;
    FILE* pipe = popen(command, "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t length;
    while ((length = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, length);
    pclose(pipe);
    return output;
}

TEST(CNetworkAdapterInformationTest, SystemListsTheEthernetLinksOfIpLink) {
    std::string listing = run("ip -o link 2>/dev/null");
    if (listing.empty())
        GTEST_SKIP() << "ip is not available";
    // "2: eth0: <...> ... link/ether 02:fc:00:00:00:01 brd ..." ; names may
    // carry "@parent".
    std::set<std::string> expected;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        size_t ether = line.find("link/ether ");
        if (ether == std::string::npos)
            continue;
        size_t nameStart = line.find(": ") + 2;
        std::string name = line.substr(nameStart, line.find(':', nameStart) - nameStart);
        name = name.substr(0, name.find('@'));
        std::string mac = line.substr(ether + 11, 17);
        std::transform(mac.begin(), mac.end(), mac.begin(), [](char c) {
            return c == ':' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        });
        expected.insert(name + " " + mac);
    }

    P<CSystem> system = newObject<CSystem>();
    P<IConstArray> adapters = system->getNetworkAdapters();
    std::set<std::string> actual;
    P<IConstEnum> items = adapters->createConstEnum();
    while (items->hasNext()) {
        PC<IBase> element;
        items->next(element);
        INetworkAdapterInformation* info =
            cast<INetworkAdapterInformation>(const_cast<IBase*>(element.get()));
        actual.insert(toUTF8Bytes(info->getDescription()) + " " +
                      toUTF8Bytes(info->getMACAddress()->getDescription()));
    }
    EXPECT_EQ(expected, actual);
}

}  // namespace
}  // namespace peru::win32
