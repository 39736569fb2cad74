// peru/win32/device_manager.h: the records that the device manager (udev)
// and the kernel keep of the block device behind a volume.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "peru/object.h"
#include "peru/string.h"

namespace peru::win32 {

/// What is known of one block device.
struct SDeviceRecord {
    std::map<std::string, std::string> properties;  // udev's, by name
    int removableFlag = -1;                          // the kernel's: 1, 0 or -1 when unknown
};

/// Looks devices up in udev's database folder and in sysfs, both given so
/// that tests can use fixture folders. Made by the volume manager for one
/// question and confined to its thread; it raises nothing.
class PERU_EXPORT CDeviceManager : public CObject {
public:
    CDeviceManager(const std::string& udevDataFolder, const std::string& sysfsFolder);

    /// Reads the device's records now; false when neither udev nor the
    /// kernel knows it.
    bool findDevice(uint32_t major, uint32_t minor, SDeviceRecord& record) const;

    /// A udev property as text (the null String when absent). For a name
    /// whose "<name>_ENC" form exists, the decoded form is answered: it
    /// keeps the blanks and characters that the plain one replaces.
    static String getStringProperty(const SDeviceRecord& record, const std::string& name);

private:
    std::string m_udevDataFolder;
    std::string m_sysfsFolder;
};

}  // namespace peru::win32
