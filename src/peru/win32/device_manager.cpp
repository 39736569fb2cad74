#include "peru/win32/device_manager.h"

#include "peru/win32/os/udev_database.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CDeviceManager::CDeviceManager(const std::string& udevDataFolder, const std::string& sysfsFolder)
    : m_udevDataFolder(udevDataFolder), m_sysfsFolder(sysfsFolder) {}

bool CDeviceManager::findDevice(uint32_t major, uint32_t minor, SDeviceRecord& record) const {
    bool known = os::readUdevProperties(m_udevDataFolder, major, minor, record.properties);
    record.removableFlag = os::readRemovableFlag(m_sysfsFolder, major, minor);
    return known || record.removableFlag >= 0;
}

String CDeviceManager::getStringProperty(const SDeviceRecord& record, const std::string& name) {
    auto encoded = record.properties.find(name + "_ENC");
    if (encoded != record.properties.end())
        return fromUTF8Bytes(os::decodeUdevEscapes(encoded->second));
    auto plain = record.properties.find(name);
    if (plain == record.properties.end())
        return String(SNull());
    return fromUTF8Bytes(plain->second);
}

}  // namespace peru::win32
